#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace purrlark {

class BonusButton;
class ShopBonusesPanel;
class SwipeControl;
enum class BonusType;

/// The player's boosters. The counts are static and stored in the preferences; the level scene's component connects
/// them to that scene's buttons and input.
class BonusManager : public Component {
public:
    /// Of each kind, as many as a counter can show. A saved count beyond it, or below none, is mended on loading.
    static constexpr int MostOfEach = 9'999;

    /// Raised whenever the count is set, by loading too.
    static inline Event<> OnBombChanged;
    static inline Event<> OnPurrlarkChanged;
    static inline Event<> OnPawChanged;

    /// Spent since the level scene opened, by BonusType.
    static inline std::array<int, 3> useBonusCountOnCurrentLevel{};

    static void LoadBonusesCount();
    /// For a new run: the counts are read again when next asked.
    static void Forget();
    /// Zero for All and None.
    static int GetBonusCount(BonusType type);
    static int GetUsedBonusCount(BonusType type);
    /// Nothing for None, or for a count of zero or less. Each count stops at MostOfEach.
    static void Add(BonusType type, int count);

    /// Chooses the booster for the next tap on the board.
    static void SetBonusMode(BonusType type);
    /// Once the board has applied the booster; with None when it refused. Either way nothing is chosen afterwards.
    static void SpendBonus(BonusType type);

    /// Nothing outside a level.
    static void RefreshCountersGameSceneStatic();
    /// Pauses the level.
    static void OpenBonusShop(int folderType);

    Ref<ShopBonusesPanel> BonusShopPanel;
    std::vector<Ref<BonusButton>> BonusButtons;
    Ref<purrlark::SwipeControl> SwipeControl;

    void RefreshCountersGameScene() { RefreshCountersGameSceneStatic(); }
    void AddBomb(int count);
    void AddLark(int count);
    void AddPaw(int count);
    void ResetBonuses();

private:
    void Wake() override;

    static void Store(BonusType type, int count);

    static inline Ref<BonusManager> current;
    static inline std::array<int, 3> counts{};
    static inline bool wasInitialized = false;
};

} // namespace purrlark

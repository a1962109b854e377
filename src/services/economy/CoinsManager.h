#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace purrlark {

/// The goldfish wallet. The balance is static and stored in the preferences; the component reloads it in each scene
/// and pays for rewarded videos, so a scene needs exactly one that does.
class CoinsManager : public Component {
public:
    /// As many as the counters can show. A saved balance beyond it, or below none, is mended on loading.
    static constexpr int MostGoldfish = 999'999;

    static inline Event<> OnCoinsChanged;

    static int CoinsCount();
    static int GetTotalSpentCount();
    static void LoadDataFromPlayerPrefs();
    /// For a new run: the balance is read again when next asked.
    static void Forget() { wasInitialized = false; }

    /// Nothing for a count of zero or less. The balance stops at MostGoldfish.
    static void Add(int count);
    /// False, with no change, for a negative price or one above the balance.
    static bool Remove(int count);
    /// Rescales the balance and the total spent.
    static void Denominate(float denominationMultiplier);
    /// Only the picture: it changes no balance.
    static void SendFlyFish(int awardCount);

    bool rewardOnAdRewarded = true;

    void AddAndRefresh(int count) { Add(count); }
    void RemoveAndRefresh(int count) { Remove(count); }
    void ResetCoins();
    void Reward();

private:
    void Wake() override;
    void Start() override;

    static void Store(int count);

    static inline int coinsCount = 0;
    static inline bool wasInitialized = false;
};

} // namespace purrlark

#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "board/ObjectsPool.h"
#include "data/WaitInstructions.h"
#include "data/settings/MarkEffectsSettings.h"
#include "data/types/SimpleMarkType.h"
#include "data/types/TextEffectType.h"
#include "engine/scene/Singleton.h"

namespace purrlark {

class Image;
class SimpleMark;

/// Shows the board's short effects. They come from pools that it makes when it starts, and each goes back by
/// deactivating itself. A request that finds no free effect shows nothing.
class EffectManager : public Singleton<EffectManager> {
public:
    static constexpr float BannerSeconds = WaitInstructions::WaitTextEffect.seconds;
    static constexpr float FlyPurrlarkSeconds = WaitInstructions::WaitFlyPurrlarkAnimation.seconds;
    static constexpr float FridgeSeconds = WaitInstructions::WaitFridgeEffectToHideFridge.seconds;

    Template pawEffectPrefab;
    Ref<Object> fridge;
    /// Marks the piece chosen by a tap.
    Ref<Object> cellFrameObject;
    /// Mark the pieces chosen for an ability. One is free while it is inactive.
    std::vector<Ref<Object>> colouredCellFrameObjects;
    Ref<Object> flyingPurrlark;
    /// The banner.
    Ref<Image> effectTextAnimator;
    MarkEffectsSettings markEffectSettings;

    void ShowMarkEffect(Vec2 position, MarkEffectType type, unsigned rotation = 0);
    void ShowDieMarkEffect(Vec2 position, SimpleMarkType type);
    void ShowPlateEffect(Vec2 position, SimpleMarkType type);
    /// Two active effects for the caller to move. Either is empty when its pool has run out.
    std::array<Ref<Object>, 2> GetSwapParticles();

    /// From the last piece of a line back over the others.
    void CreatePawEffect(Vec2 position, int lengthInCells, float customAngle);
    void CreateBombPawEffect(Vec2 position);

    /// Dropped while another banner shows.
    void PlayTextEffect(TextEffectType textEffectType);
    void PlayFlyPurrlarkEffect();
    void PlayFridgeEffect();

    /// False without a frame, or a cell under the piece.
    bool MoveCellFrameAtMarkPlace(Object* cellFrame, const SimpleMark& mark);
    void ShowCellFrameAtMarkPlace(const SimpleMark& mark) { MoveCellFrameAtMarkPlace(cellFrameObject, mark); }
    void HideCellFrame();

    Object* GetFirstDisabledColouredCellFrame() const;
    void ShowColouredCellFrameAtMarkPlace(const SimpleMark& mark);
    void HideColouredCellFrame(const SimpleMark& mark);
    void HideAllColouredCellFrames();

    template <class Marks>
    bool ShowColouredCellFramesAtMarkPlaces(const Marks& marks) {
        for (const SimpleMark* mark : marks) {
            ShowColouredCellFrameAtMarkPlace(*mark);
        }
        return true;
    }

    template <class Marks>
    void HideColouredCellFrames(const Marks& marks) {
        for (const SimpleMark* mark : marks) {
            HideColouredCellFrame(*mark);
        }
    }

private:
    void Wake() override { Claim(); }
    void Start() override;

    /// Placed and active, or null.
    Object* TakeEffect(MarkEffectType type, Vec2 position, float rotation);

    std::optional<ObjectsPool> pawEffectPool;
    std::map<MarkEffectType, ObjectsPool> markEffectsPools;
    bool isTextEffectPlaying = false;
    bool isFlyPurrlarkActive = false;
};

} // namespace purrlark

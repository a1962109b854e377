#pragma once

#include "data/types/SimpleMarkType.h"
#include "engine/animation/Animator.h"
#include "engine/render/Tilemap.h"

namespace purrlark {

class AutoSetTile;
class SpriteRenderer;

/// What lies on a cell under its piece: yogurt, a waffle or honey. It belongs to the level's pool of them.
class SubMark final : public Component {
public:
    SimpleMarkType type = SimpleMarkType::None;
    int costInPoints = 0;
    /// Honey, which spreads instead of going.
    bool isInvert = false;
    /// It has been scored, and is only still to be seen.
    bool isDying = false;

    RuleTile yogurtTile;
    RuleTile honeyTile;
    AnimatorController waffleAnimator;

    void ChangeType(SimpleMarkType newType);
    /// Goes back to the pool; honey stays.
    Routine Die();

private:
    void Wake() override;

    Ref<SpriteRenderer> spriteRenderer;
    Ref<Animator> animator;
    Ref<AutoSetTile> autoSetTile;
};

} // namespace purrlark

#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "interface/effects/HandEffectMode.h"

namespace purrlark {

class Animator;
enum class Direction;

/// The tutorial's pointing hand.
class HandEffect : public Component {
public:
    Ref<Animator> thisAnimator;

    /// `position` is in the world. A swipe that is not along a row or a column only moves the hand.
    void Initialize(HandEffectMode mode, Vec2 position, Direction directionForSwipe);
    void Deactivate();
};

} // namespace purrlark

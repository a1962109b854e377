#include "interface/effects/HandEffect.h"

#include "board/Direction.h"
#include "engine/animation/Animator.h"
#include "engine/core/Enum.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace purrlark {
namespace {

// The hand hangs below its fingertip, so at the foot of the screen it is turned to come from above.
constexpr float HandLength = 250 / Camera::PixelsPerUnit;
constexpr float TurnFromAbove = 105;

} // namespace

void HandEffect::Initialize(HandEffectMode mode, Vec2 position, Direction directionForSwipe) {
    if (mode == HandEffectMode::None) {
        Deactivate();
        return;
    }
    object().SetPosition(position);
    const bool isTooLow = position.y - HandLength < Camera::WorldBounds.min.y;
    object().SetRotation(isTooLow && mode != HandEffectMode::Swiping ? TurnFromAbove : 0);

    std::string trigger(EnumName(mode));
    if (mode == HandEffectMode::Swiping) {
        if (std::ranges::count(DirectionMethods::All(), directionForSwipe) == 0) {
            return;
        }
        trigger += EnumName(directionForSwipe);
    }
    object().SetActive(true);
    thisAnimator->SetTrigger(trigger);
}

void HandEffect::Deactivate() {
    object().SetActive(false);
}

} // namespace purrlark

#include "interface/effects/HandEffect.h"

#include "board/Direction.h"
#include "engine/animation/Animator.h"
#include "engine/core/Enum.h"
#include "engine/scene/Object.h"

namespace purrlark {

void HandEffect::Initialize(HandEffectMode mode, Vec2 position, Direction directionForSwipe) {
    if (mode == HandEffectMode::None) {
        Deactivate();
        return;
    }
    object().SetPosition(position);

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

/*
 * Turns the paw and fires the trigger for its length. The angle is added to the current rotation,
 * so Disable() returns it to zero for the next use.
 */
#include "interface/effects/PawEffect.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

namespace purrlark {

std::string PawEffect::ClipName(int lengthInCells) {
    return "Length_" + std::to_string(lengthInCells);
}

void PawEffect::PlayEffect(int lengthInCells, float customAngle) {
    object().SetRotation(object().Rotation() + customAngle);
    // A length of 0 fires "Length_1".
    object().Get<Animator>()->SetTrigger(ClipName(std::clamp(lengthInCells, 1, LongestStroke)));
}

void PawEffect::Disable() {
    object().SetRotation(0);
    object().SetActive(false);
}

} // namespace purrlark

/*
 * Switches the pictures of a dish: Crowd puts a food on it, and disabling the object clears it
 * again.
 */
#include "gameplay/bar/Plate.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

namespace purrlark {

void Plate::Crowd(SimpleMarkType type, bool isBoss) {
    if (isBoss) {
        plateBossImage->SetActive(true);
    } else if (const auto image = plateFoodImages.find(type); image != plateFoodImages.end()) {
        image->second->SetActive(true);
    }
    // Set even for a food without a picture, so a visitor that checks it crowds the plate once per
    // stay.
    isCrowded = true;
}

void Plate::ChangeViewToPlatter() {
    platterSprites->SetActive(true);
    plateSprites->SetActive(false);
}

void Plate::PlayAnim() {
    plateSpriteAnimator->Play("Bowl Meal");
}

void Plate::OnDisable() {
    for (const auto& [type, image] : plateFoodImages) {
        image->SetActive(false);
    }
    plateBossImage->SetActive(false);
    isCrowded = false;
}

} // namespace purrlark

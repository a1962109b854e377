/*
 * Draws one regular cat at random in Start and keeps its package, so that later changes of face
 * show the same cat.
 */
#include "data/sprites/AutoSetRandomCatSprite.h"

#include "data/sprites/LevelSceneBundleManager.h"
#include "engine/render/SpriteRenderer.h"

namespace purrlark {

void AutoSetRandomCatSprite::Start() {
    spritesPackage = LevelSceneBundleManager::instance->GetRandomRegularCatSpritePackage();
    // A face shown before the draw came from the still empty package, so it is shown again here.
    ShowFirstFace();
}

void AutoSetRandomCatSprite::ShowFirstFace() {
    switch (VisitorAnimation) {
    case VisitorAnimationState::Joy: return SetJoy();
    case VisitorAnimationState::Pleasant: return SetPleasant();
    case VisitorAnimationState::Sad: return SetSad();
    }
}

void AutoSetRandomCatSprite::Show(Sprite face) {
    object().Get<SpriteRenderer>()->sprite = face;
}

} // namespace purrlark

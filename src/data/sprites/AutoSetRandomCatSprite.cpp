#include "data/sprites/AutoSetRandomCatSprite.h"

#include "data/sprites/LevelSceneBundleManager.h"
#include "engine/render/SpriteRenderer.h"

namespace purrlark {

void AutoSetRandomCatSprite::Start() {
    spritesPackage = LevelSceneBundleManager::instance->GetRandomRegularCatSpritePackage();
}

void AutoSetRandomCatSprite::Show(Sprite face) {
    object().Get<SpriteRenderer>()->sprite = face;
}

} // namespace purrlark

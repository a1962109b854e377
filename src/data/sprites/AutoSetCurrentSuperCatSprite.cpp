/*
 * Sets the picture once, on waking, so SuperCatSystem::instance must be set by then, and a later
 * change of cat is not followed here.
 */
#include "data/sprites/AutoSetCurrentSuperCatSprite.h"

#include "engine/render/SpriteRenderer.h"
#include "features/supercats/SuperCatSystem.h"

namespace purrlark {

void AutoSetCurrentSuperCatSprite::Wake() {
    const SuperCatSystem& cats = *SuperCatSystem::instance;
    object().Get<SpriteRenderer>()->sprite =
        abilSprite ? cats.GetCurrentSuperCatAbilitySprite() : cats.GetCurrentSuperCatSprite();
}

} // namespace purrlark

/*
 * Shows a pooled object under a piece either as a spreading tile or as an animated sprite, and
 * retires it. Wake collects the components that ChangeType and Die use, so it has to run before
 * them. Die merely deactivates the object, and ChangeType clears isDying, which lets the same
 * object serve again.
 */
#include "board/marks/SubMark.h"

#include "board/table/AutoSetTile.h"
#include "data/DataManager.h"
#include "data/WaitInstructions.h"
#include "data/sprites/SpritesManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace purrlark {

void SubMark::Wake() {
    object().Get<Collider>()->holder = this;
    spriteRenderer = object().FindChild("Sprite")->Get<SpriteRenderer>();
    animator = object().Get<Animator>();
    autoSetTile = object().Get<AutoSetTile>();
    costInPoints = DataManager::instance->commonSettings.DefaultSimpleMarkCost;
}

void SubMark::ChangeType(SimpleMarkType newType) {
    type = newType;
    isDying = false;
    isInvert = type == SimpleMarkType::Honey;

    const bool isSpread = type == SimpleMarkType::Honey || type == SimpleMarkType::Yogurt;
    if (isSpread) {
        autoSetTile->ChangeTile(isInvert ? honeyTile : yogurtTile);
    }
    // Disabling an enabled tile takes its coat off the cell, so a waffle made from former yogurt
    // leaves no yogurt behind.
    autoSetTile->SetEnabled(isSpread);
    animator->SetController(isSpread ? AnimatorController() : waffleAnimator);
    spriteRenderer->SetEnabled(!isSpread);
    spriteRenderer->sprite = SpritesManager::SpriteFromType(type, ExtraMarkType::None, true);
}

Routine SubMark::Die() {
    if (isInvert) {
        co_return;
    }
    isDying = true;
    animator->SetTrigger("Die");
    co_await WaitInstructions::WaitDieAnimation;
    object().SetActive(false);
}

} // namespace purrlark

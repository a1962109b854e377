/*
 * Only the copy that claims the singleton sets itself up on waking. While the super cats are
 * closed, the button is switched off and its picture is left as it was.
 */
#include "interface/map/MapCatButton.h"

#include "engine/ui/Image.h"
#include "features/supercats/SuperCatSystem.h"
#include "features/unlocks/FeatureManager.h"
#include "interface/buttons/HideableButton.h"

namespace purrlark {

void MapCatButton::Wake() {
    if (Claim()) {
        SetCurrentCatView();
    }
}

void MapCatButton::SetCurrentCatView() {
    if (FeatureManager::instance->SuperCatsAreOpened()) {
        catImage->sprite = SuperCatSystem::instance->GetCurrentSuperCatSpriteForMapButton();
        hideableButton->Interact();
    } else {
        hideableButton->Disinteract();
    }
}

} // namespace purrlark

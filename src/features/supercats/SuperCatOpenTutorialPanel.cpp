/*
 * Sets the explanation and the card for a cat, then opens the panel once both are filled.
 */
#include "features/supercats/SuperCatOpenTutorialPanel.h"

#include "data/localization/LocalizedText.h"
#include "features/supercats/SuperCatCardObject.h"
#include "interface/panels/PanelControler.h"

namespace purrlark {

void SuperCatOpenTutorialPanel::Initialize(SuperCatType type) {
    LocalizedText::ResetAllIn(object());
    if (type == SuperCatType::Frank) {
        text->SetKey(frankTextLocID);
    } else if (type == SuperCatType::William) {
        text->SetKey(williamTextLocID);
    }
    // The card is drawn as open, and no tap action is given.
    card->Initialize(type, false, {});
    OpenPanel(object());
}

} // namespace purrlark

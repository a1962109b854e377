/*
 * Asks the feature manager once, at the start. The super cat button is deactivated while its
 * feature is closed, whereas closed bonus buttons only lose their interaction.
 */
#include "interface/map/BottomPanelController.h"

#include "features/unlocks/FeatureManager.h"
#include "interface/buttons/HideableButton.h"

namespace purrlark {

void BottomPanelController::Start() {
    const FeatureManager& features = *FeatureManager::instance;
    if (!features.SuperCatsAreOpened()) {
        superCatButton->object().SetActive(false);
    }
    const auto isOpen = features.OpenedBonuses();
    for (std::size_t i = 0; i < isOpen.size(); ++i) {
        if (!isOpen[i]) {
            // Both lists are matched by index, so their orders must agree.
            bonusButtons[i]->Disinteract();
        }
    }
}

} // namespace purrlark

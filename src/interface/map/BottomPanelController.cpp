#include "interface/map/BottomPanelController.h"

#include "features/unlocks/FeatureManager.h"
#include "interface/buttons/HideableButton.h"

namespace purrlark {

void BottomPanelController::Start() {
    const FeatureManager& features = *FeatureManager::instance;
    if (!features.SuperCatsAreOpened()) {
        superCatButton->object().SetActive(false);
    }
    const std::array isOpen{features.BombBonusIsOpened(), features.ClewBonusIsOpened(), features.PawBonusIsOpened()};
    for (std::size_t i = 0; i < isOpen.size(); ++i) {
        if (!isOpen[i]) {
            bonusButtons[i]->Disinteract();
        }
    }
}

} // namespace purrlark

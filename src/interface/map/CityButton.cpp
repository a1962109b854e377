/*
 * Each time it is enabled, asks SerializeManager whether its city is open and sets the lock
 * picture and clicks to match; a locked city gets no "Enlarge".
 */
#include "interface/map/CityButton.h"

#include "data/progress/SerializeManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "interface/map/CitySelecter.h"

namespace purrlark {

void CityButton::OnEnable() {
    const bool isOpen = SerializeManager::ContainsCity(indexCity);
    blockImage->SetEnabled(!isOpen);
    selfButton->interactable = isOpen;
    if (isOpen && indexCity == CitySelecter::instance->CurrentCity()) {
        animator->SetTrigger("Enlarge");
    }
}

} // namespace purrlark

/*
 * Fills the picture, description and cost of an ability from the super-cat system, for the screens
 * that hold these three elements.
 */
#include "features/supercats/AbilityView.h"

#include "data/localization/LocalizedText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/supercats/SuperCatSystem.h"

namespace purrlark {

void AbilityView::Show(SuperCatType type) const {
    const SuperCatSystem& cats = *SuperCatSystem::instance;
    const SuperCatSetting* setting = cats.GetCatSetting(type);
    abilityImage->sprite = SuperCatSystem::GetSuperCatAbilitySprite(type);
    // A cat without a setting gets an empty key, while its picture and cost are still asked for.
    abilityDescriptionText->SetKey(setting != nullptr ? setting->abilityLocId : "");
    abilityCostText->text = std::to_string(cats.GetCatAbilityCostInMarks(type));
}

} // namespace purrlark

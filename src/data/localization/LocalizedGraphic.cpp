/*
 * Matches a picture to the language index, finding the renderer on first use.
 */
#include "data/localization/LocalizedGraphic.h"

#include "data/localization/LocalizationManager.h"
#include "engine/render/SpriteRenderer.h"

namespace purrlark {

void LocalizedGraphic::ResetValue() {
    if (!image) {
        image = object().Get<SpriteRenderer>();
    }
    const int index = GetValue();
    // An index outside the list, such as -1, takes the first picture; an empty list makes at()
    // throw.
    image->sprite = graphics.at(index >= 0 && index < std::ssize(graphics) ? index : 0);
}

int LocalizedGraphic::GetValue() {
    return LocalizationManager::instance ? LocalizationManager::instance->GetCurrentLocalizationIndex() : -1;
}

} // namespace purrlark

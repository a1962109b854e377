/*
 * Fills one consumable item's amount and price into the texts below it, matched by object name,
 * once at waking; without settings by then, the placeholders stay as they are.
 */
#include "interface/utilities/AutoReplaceItemTextValues.h"

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace purrlark {

void AutoReplaceItemTextValues::Wake() {
    if (!consumableItemSettings) {
        return;
    }
    for (Text* text : object().GetAllInChildren<Text>()) {
        if (text->object().name == countToBuyObjectName) {
            text->Replace(keyToReplace, std::to_string(consumableItemSettings->Count));
        } else if (text->object().name == costObjectName) {
            text->Replace(keyToReplace, std::to_string(consumableItemSettings->Cost));
        }
    }
}

} // namespace purrlark

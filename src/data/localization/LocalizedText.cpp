/*
 * Writes the key's words into a text component, found on first use. ResetAllIn repeats this for a
 * whole tree.
 */
#include "data/localization/LocalizedText.h"

#include "data/localization/LocalizationManager.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace purrlark {

void LocalizedText::SetKey(std::string newKey) {
    key = std::move(newKey);
    ResetValue();
}

void LocalizedText::ResetValue() {
    if (!text) {
        text = object().Get<Text>();
    }
    text->text = GetValue();
}

void LocalizedText::ResetAllIn(const Object& root) {
    for (LocalizedText* label : root.GetAllInChildren<LocalizedText>(true)) {
        label->ResetValue();
    }
}

std::string LocalizedText::GetValue() const {
    // An empty key skips the lookup, which would answer with the mark of a missing text.
    return key.empty() ? std::string() : Localize(key);
}

} // namespace purrlark

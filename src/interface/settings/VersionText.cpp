/*
 * Fills a text template with the version and the player's id. Wake() keeps the template, and
 * RefreshInfo() starts from it again each time, so Wake() has to come first.
 */
#include "interface/settings/VersionText.h"

#include "engine/ui/Text.h"
#include "platform/Desktop.h"
#include "services/backend/FirebaseSystem.h"

namespace purrlark {

std::string PlayerIdOr(const std::string& notAuthorizedText) {
    const std::string id = FirebaseSystem::instance->GetPlayerID();
    return id.empty() ? notAuthorizedText : id;
}

void VersionText::Wake() {
    thisText = object().Get<Text>();
    defaultText = thisText->text;
}

void VersionText::RefreshInfo() {
    // Replacing uses up the keys, so without this reset a later refresh could not show a changed
    // id.
    thisText->text = defaultText;
    thisText->Replace(versionKey, PURRLARK_VERSION);
    thisText->Replace(idKey, PlayerIdOr(notAuthorizedText));
}

void VersionText::CopyText() {
    Desktop::CopyToClipboard(thisText->text);
}

} // namespace purrlark

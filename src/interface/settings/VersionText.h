#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace purrlark {

class Text;

/// The signed-in player's id, or those words when there is none.
std::string PlayerIdOr(const std::string& notAuthorizedText);

/// Puts the version and the player's id in place of two keys in the text on its object, whenever it becomes active.
class VersionText : public Component {
public:
    std::string versionKey = "{VERSION}";
    std::string idKey = "{ID}";
    std::string notAuthorizedText;

    void RefreshInfo();
    void CopyText();

private:
    void Wake() override;
    void OnEnable() override { RefreshInfo(); }

    Ref<Text> thisText;
    std::string defaultText;
};

} // namespace purrlark

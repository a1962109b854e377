#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace purrlark {

/// Opens the player's mail program with a feedback message that names the machine, the player and the version.
class SendMail : public Component {
public:
    /// The deployment's feedback address, unless the scene sets another.
    std::string email;
    std::string pleaseTypeHereLocID = "mail.type_here";
    std::string pleaseDontModifyLocID = "mail.dont_modify";

    static std::string MyEscapeURL(std::string_view url);

    void EmailUs();
};

} // namespace purrlark

/*
 * Builds a mailto link from localized prompts and details of the machine, the player and the
 * build, then has the desktop open it.
 */
#include "services/links/SendMail.h"

#include "data/localization/LocalizationManager.h"
#include "engine/net/Url.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "services/backend/FirebaseSystem.h"

namespace purrlark {

std::string SendMail::MyEscapeURL(std::string_view url) {
    return Url::Escape(url);
}

void SendMail::EmailUs() {
    const std::string body =
        fmt::format("{}\n\n\n\n\n________\n\n{}\n\nModel: {}\n\nOS: {}\n\nID: {}\n\nVersion: {}\n\n________",
                    Localize(pleaseTypeHereLocID), Localize(pleaseDontModifyLocID), Desktop::DeviceModel(),
                    Desktop::OperatingSystem(), FirebaseSystem::instance->currentUserID, PURRLARK_VERSION);
    const std::string& address = email.empty() ? Platform::Current().deployment.feedbackAddress : email;
    // Line breaks, spaces or an & in the text would break the link or end a field early, so
    // subject and body are escaped.
    Desktop::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", address, MyEscapeURL("Purrlark - Match 3 Feedback"),
                                 MyEscapeURL(body)));
}

} // namespace purrlark

/*
 * Fills the panel afresh from the backend's sign-in state whenever it is enabled, and copies its
 * text on request.
 */
#include "data/behaviours/AuthStatusPanel.h"

#include <fmt/core.h>

#include "data/localization/LocalizationManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "services/backend/FirebaseSystem.h"

namespace purrlark {

void AuthStatusPanel::CopyText() {
    // Copies the whole label as shown, including the ID or the error.
    Desktop::CopyToClipboard(authStatusText->text);
}

void AuthStatusPanel::OnEnable() {
    const FirebaseSystem& backend = *FirebaseSystem::instance;
    // Cleared first, so that no earlier icon remains when nobody is authorized or there is no
    // provider.
    authProviderImage->sprite = {};
    if (!backend.isAuthorized) {
        authStatusText->text = "Error! Not Authorized!";
        return;
    }

    using Provider = FirebaseSystem::FirebaseAuthProvider;
    const Provider provider = backend.CurrentAuthProvider;
    if (provider != Provider::None) {
        // Any provider but Google takes the second sprite; at() throws if the list is too short.
        authProviderImage->sprite = providerSprites.at(provider == Provider::Google ? 0 : 1);
    }
    const std::string name =
        Platform::Current().signIn->IsLocalProfile() ? Localize(localProfileLocID) : std::string(EnumName(provider));
    authStatusText->text = fmt::format("{0} {1}\n ID:{2}", Localize(authWithLocID), name, backend.GetPlayerID());
}

} // namespace purrlark

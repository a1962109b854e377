/*
 * Keeps the doubling button grey behind a loading sign until a video is available, and hides it if
 * today's reward has already been given.
 */
#include "features/rewards/DailyRewardX2Button.h"

#include "engine/ui/Button.h"
#include "features/rewards/DailyRewardSystem.h"
#include "interface/buttons/HideableButton.h"
#include "services/backend/FirebaseSystem.h"

namespace purrlark {

void DailyRewardX2Button::Start() {
    // Enable may have run already. The flag it leaves keeps this from greying the button again,
    // and nothing later would undo that.
    if (DailyRewardSystem::instance->LastRewardWasGiven()) {
        object().SetActive(false);
    } else if (!adsIsLoaded) {
        hideableButton->Disinteract();
        loadingObject->SetActive(true);
    }
}

void DailyRewardX2Button::Enable() {
    FirebaseSystem::LogIfEnabled(AnalyticsEventType::DoubleRewardAdButtonActivate);
    adsIsLoaded = true;
    loadingObject->SetActive(false);
    hideableButton->Interact();
}

// Presses on the grey button are logged too, under their own event type.
void DailyRewardX2Button::LogClickEvent() {
    FirebaseSystem::LogIfEnabled(hideableButton->GetButtonComponent()->interactable
                                     ? AnalyticsEventType::DoubleRewardAdButtonPressActive
                                     : AnalyticsEventType::DoubleRewardAdButtonPressNotActive);
}

} // namespace purrlark

/*
 * Greys the button and wakes it after a delay, using isWaiting to remember a wait that was cut
 * short.
 */
#include "data/behaviours/AutoSetInteractive.h"

#include "engine/scene/Object.h"
#include "interface/buttons/HideableButton.h"

namespace purrlark {

void AutoSetInteractive::OnEnable() {
    // Starts the full delay again; once a wait has finished, showing the panel leaves the button
    // alone.
    if (isWaiting) {
        Delay();
    }
}

void AutoSetInteractive::Delay() {
    isWaiting = true;
    object().Get<HideableButton>()->Disinteract();
    StartRoutine(WaitAndInteract());
}

Routine AutoSetInteractive::WaitAndInteract() {
    co_await RealSeconds(delayInSeconds);
    isWaiting = false;
    object().Get<HideableButton>()->Interact();
}

} // namespace purrlark

/*
 * Starts a timer when a touch begins and lets either its end or the release decide which event is
 * raised. Leaving the target cancels the timer, so no long press follows.
 */
#include "interface/buttons/ButtonLongPress.h"

#include "engine/scene/Object.h"
#include "engine/ui/TouchTarget.h"

namespace purrlark {

void ButtonLongPress::Wake() {
    auto& target = *object().Get<TouchTarget>();
    target.onTouchDown.Add(this, &ButtonLongPress::OnPointerDown);
    target.onTouchUp.Add(this, &ButtonLongPress::OnPointerUp);
    target.onTouchExit.Add(this, &ButtonLongPress::CancelTimers);
}

void ButtonLongPress::OnPointerDown() {
    held = false;
    After(holdTime, [this] {
        held = true;
        onLongPress.Raise();
    });
}

void ButtonLongPress::OnPointerUp() {
    CancelTimers();
    // After a long press held stays true until the next touch, which keeps this release from also
    // counting as a click.
    if (!held && interactableForQuickPress) {
        onClick.Raise();
    }
}

} // namespace purrlark

/*
 * Attaches tutorial components to a scene's objects: an id by which an object can be pointed at,
 * and senders that pass on a click or another event.
 */
#include "scenes/tutorial/Markers.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "features/tutorial/GlobalEventSender.h"
#include "features/tutorial/InteractiveTutorialElement.h"

namespace purrlark {

Object& MarkForTutorial(Object& object, std::string id) {
    object.Add<InteractiveTutorialElement>().id = std::move(id);
    return object;
}

void Sends(Button& button, GlobalEventType event) {
    auto& sender = button.object().Add<GlobalEventSender>(event);
    button.onClick.Wire([&sender] { sender.SendEvent(); });
}

// For events that no button raises. The sender is registered as the listener's owner.
void Sends(Object& object, Event<>& trigger, GlobalEventType event) {
    auto& sender = object.Add<GlobalEventSender>(event);
    trigger.Add(&sender, [&sender] { sender.SendEvent(); });
}

} // namespace purrlark

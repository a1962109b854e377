/*
 * Raises the component's own event type on the tutorial system's shared bus.
 */
#include "features/tutorial/GlobalEventSender.h"

#include "features/tutorial/InteractiveTutorialSystem.h"

namespace purrlark {

void GlobalEventSender::SendEvent() const {
    InteractiveTutorialSystem::GlobalEvents.Raise(eventType);
}

} // namespace purrlark

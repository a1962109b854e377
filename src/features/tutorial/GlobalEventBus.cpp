#include "features/tutorial/GlobalEventBus.h"

namespace purrlark {

void GlobalEventBus::Raise(GlobalEventType type) {
    (*this)[type].Raise();
}

// Replacing an event, unlike clearing it, leaves a dispatch in progress alone.
void GlobalEventBus::Clear() {
    entries.fill({});
}

} // namespace purrlark

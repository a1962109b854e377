/*
 * Calls one per-frame method on the components that want it, in order of their serial. Additions
 * wait in a second list until the next run merges them, so a callback that adds components leaves
 * the loop's list alone.
 */
#include "engine/scene/UpdateList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace purrlark {

bool UpdateList::TakesPart(const Component& component) const {
    return component.isLive && component.*wantsCall;
}

void UpdateList::Add(Component& component) {
    if (TakesPart(component)) {
        newcomers.push_back(&component);
    }
}

void UpdateList::Run() {
    for (Component* component : newcomers) {
        const auto place = std::ranges::lower_bound(members, component->serial, {}, &Component::serial);
        // A component added again while still a member is not listed twice.
        if (place == members.end() || *place != component) {
            members.insert(place, component);
        }
    }
    newcomers.clear();

    bool hasLeavers = false;
    for (Component* component : members) {
        // Checked just before each call, since an earlier one may have switched this component
        // off.
        if (TakesPart(*component)) {
            Guarded([&] { (component->*call)(); });
        } else {
            hasLeavers = true;
        }
    }
    if (hasLeavers) {
        Prune();
    }
}

void UpdateList::Prune() {
    for (auto* list : {&members, &newcomers}) {
        std::erase_if(*list, [this](const Component* component) { return !TakesPart(*component); });
    }
}

} // namespace purrlark

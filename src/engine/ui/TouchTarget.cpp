/*
 * Starts at the target's own object and climbs through its parents, so one switched-off TouchGroup
 * anywhere above silences it.
 */
#include "engine/ui/TouchTarget.h"

#include "engine/scene/Object.h"

namespace purrlark {

bool TouchTarget::IsUsable() const {
    for (const Object* outer = &object(); outer != nullptr; outer = outer->Parent()) {
        const auto* group = outer->Get<TouchGroup>();
        if (group != nullptr && !group->interactable) {
            return false;
        }
    }
    return interactable && IsLive();
}

} // namespace purrlark

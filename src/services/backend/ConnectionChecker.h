#pragma once

#include "data/Container.h"
#include "engine/scene/Routine.h"

namespace purrlark {

struct ConnectionChecker {
    /// Whether the database's host answers within the time-out of a request.
    static Routine CheckInternetConnection(Container<bool> success);
};

} // namespace purrlark

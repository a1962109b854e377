#pragma once

#include <optional>

#include "data/Container.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Routine.h"

namespace purrlark {

/// The clock that offers follow: the server's when the deployment names one, otherwise the device's.
struct ServerTime {
    /// In local time. Empty when there was no answer, or the answer was no date. It may end in the same tick.
    static Routine Fetch(Container<std::optional<DateTime>> now);
};

} // namespace purrlark

#pragma once

#include <array>

#include "engine/scene/Event.h"
#include "features/tutorial/GlobalEventType.h"

namespace purrlark {

/// One event for each GlobalEventType. Anyone may raise them; the tutorial is the only listener.
class GlobalEventBus {
public:
    Event<>& operator[](GlobalEventType type) { return entries.at(static_cast<std::size_t>(type)); }

    /// Reaches the listeners present when it began, even if one of them clears the bus.
    void Raise(GlobalEventType type);
    void Clear();

private:
    std::array<Event<>, static_cast<std::size_t>(GlobalEventType::ClewMarkOrBonusUsed) + 1> entries;
};

} // namespace purrlark

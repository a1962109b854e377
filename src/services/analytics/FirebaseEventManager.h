#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace purrlark {

/// Lets a button report an event by name.
class FirebaseEventManager : public Component {
public:
    void LogEvent(std::string name) const;
};

} // namespace purrlark

#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

// TODO: only the interface so far.
class DeltaTimeText : public Component {
public:
    void CheckEnabled() {}
    void StartChecking() {}
};

} // namespace purrlark

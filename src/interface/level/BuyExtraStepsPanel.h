#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

// TODO: only the interface so far.
class BuyExtraStepsPanel : public Component {
public:
    void Initialize() { object().SetActive(true); }
};

} // namespace purrlark

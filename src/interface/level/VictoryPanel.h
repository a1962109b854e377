#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace purrlark {

// TODO: only the interface so far.
class VictoryPanel : public Component {
public:
    void Initialize(int /*totalScore*/, const std::vector<int>& /*starsCost*/) { object().SetActive(true); }
};

} // namespace purrlark

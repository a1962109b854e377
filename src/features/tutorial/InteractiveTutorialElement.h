#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace purrlark {

/// Marks a control that a step of the tutorial may point at.
class InteractiveTutorialElement : public Component {
public:
    std::string id;
};

} // namespace purrlark

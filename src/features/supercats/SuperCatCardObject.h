#pragma once

#include <functional>

#include "engine/scene/Object.h"
#include "features/supercats/SuperCatType.h"

namespace purrlark {

// TODO: only the interface so far.
class SuperCatCardObject : public Component {
public:
    void Initialize(SuperCatType, bool /*closedCat*/, std::function<bool(SuperCatCardObject&)> /*buttonEvent*/) {}
};

} // namespace purrlark

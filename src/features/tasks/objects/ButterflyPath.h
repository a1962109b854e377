#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace purrlark {

/// Gives each control point of a flight a random height as it wakes.
class ButterflyPath : public Component {
public:
    std::vector<Ref<Object>> controlPoints;
    /// The lowest and the highest, in world units.
    Vec2 areaMinMaxY;

private:
    void Wake() override;
};

} // namespace purrlark

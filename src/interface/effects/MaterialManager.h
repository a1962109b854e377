#pragma once

#include <optional>

#include "engine/scene/Object.h"

namespace purrlark {

// TODO: only the interface so far.
class MaterialManager : public Component {
public:
    /// The part of the world in which a piece is drawn; nothing means everywhere.
    using Material = std::optional<Rect>;

    static void CalculateMaterialHeights() {}
    static Material GetMaterialFromHeight(float /*yPos*/) { return {}; }
    static Material GetHorizontalMaterial(float /*xPos*/, bool /*hideFromRight*/) { return {}; }
    static Material GetFullMaterial() { return {}; }
};

} // namespace purrlark

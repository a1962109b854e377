#pragma once

#include <array>
#include <optional>

#include "engine/scene/Object.h"

namespace purrlark {

/// Says where a piece is cut off as it falls in from above the board or slides through a portal.
class MaterialManager : public Component {
public:
    /// The part of the world in which a piece is drawn; nothing means everywhere.
    using Material = std::optional<Rect>;

    /// Raises every row's line, in shares of the screen's height.
    float VerticalOffset = 0;

    /// Once the board's row size and spawn line are known, and before any piece is placed.
    static void CalculateMaterialHeights();

    /// For a piece that appears at that height: hides it until it enters the cell below.
    static Material GetMaterialFromHeight(float yPos);
    /// Hides what lies beyond the right or left edge of the cell at `xPos`.
    static Material GetHorizontalMaterial(float xPos, bool hideFromRight);
    static Material GetFullMaterial() { return {}; }

private:
    void Wake() override { verticalOffset = VerticalOffset; }

    /// The last is for the spawn line, and each before it for one row lower.
    static inline std::array<Material, 9> materialsForMarks;
    static inline float verticalOffset = 0;
    static inline float rowSize = 0;
};

} // namespace purrlark

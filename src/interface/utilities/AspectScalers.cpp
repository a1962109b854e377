/*
 * Applies one multiplier at the start, either to an object's scale or to a grid's cells and
 * spacing.
 */
#include "interface/utilities/AspectScalers.h"

#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/LayoutGroup.h"

namespace purrlark {

float AspectScaler::Multiplier() const {
    // The casts keep the fraction: 2400 by 1080 gives about 2.22, which is above 1.9, while 1920
    // by 1080 gives about 1.78 and leaves the size alone.
    return static_cast<float>(Screen::height) / static_cast<float>(Screen::width) > changingAspectRatio
               ? scaleMultiplier
               : 1;
}

void AspectScaleChanger::Start() {
    normalScale = object().Scale();
    object().SetScale(normalScale * Multiplier());
}

void GridLayoutGroupAspectScaler::Start() {
    GridLayout& grid = *object().Get<GridLayout>();
    grid.cellSize *= Multiplier();
    grid.spacing *= Multiplier();
}

} // namespace purrlark

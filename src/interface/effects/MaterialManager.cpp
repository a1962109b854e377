/*
 * Computes the world rectangles that clip pieces at the board's edges. CalculateMaterialHeights
 * must run first, as it fills the row table and the row size that the two lookups use.
 */
#include "interface/effects/MaterialManager.h"

#include "data/DataManager.h"
#include "engine/render/Camera.h"

namespace purrlark {

void MaterialManager::CalculateMaterialHeights() {
    rowSize = DataManager::instance->rowSize;
    const float spawnLine = DataManager::instance->SpawnPositionY - rowSize / 2 + verticalOffset * Camera::WorldSize.y;
    for (std::size_t i = 0; i < materialsForMarks.size(); ++i) {
        materialsForMarks[i] = Camera::WorldBounds;
        // With a row size of 1, a spawn height of 5 and no offset, the last entry ends at 4.5 and
        // the first, eight rows lower, at -3.5.
        materialsForMarks[i]->max.y = spawnLine - rowSize * static_cast<float>(materialsForMarks.size() - 1 - i);
    }
}

MaterialManager::Material MaterialManager::GetMaterialFromHeight(float yPos) {
    constexpr float Tolerance = 0.1f;
    float height = DataManager::instance->SpawnPositionY;
    // Walks down from the spawn height, one entry per row. In the same example, a piece at height
    // 3 matches on the third try and is cut at 2.5.
    for (auto material = materialsForMarks.rbegin(); material != materialsForMarks.rend(); ++material) {
        if (std::abs(height - yPos) <= Tolerance) {
            return *material;
        }
        height -= rowSize;
    }
    // A height that matches no row is cut at the spawn line.
    return materialsForMarks.back();
}

MaterialManager::Material MaterialManager::GetHorizontalMaterial(float xPos, bool hideFromRight) {
    Rect shown = Camera::WorldBounds;
    if (hideFromRight) {
        shown.max.x = xPos + rowSize / 2;
    } else {
        shown.min.x = xPos - rowSize / 2;
    }
    return shown;
}

} // namespace purrlark

/*
 * Paints its tile directly on a layer, not as a coat.
 */
#include "data/behaviours/AutoSetTile.h"

namespace purrlark {

void AutoSetTile::ChangeTile(const RuleTile& newTile) {
    tile = newTile;
    TileSystem::instance->SetTileOnCell(layer, object().Position(), tile);
}

void AutoSetTile::Start() {
    if (TileSystem::instance) {
        ChangeTile(tile);
    }
}

void AutoSetTile::OnDisable() {
    if (TileSystem::instance) {
        // Clears the cell under the object's present position, so it must not have moved since
        // painting.
        TileSystem::instance->DeleteTileFromCell(layer, object().Position());
    }
}

} // namespace purrlark

/*
 * Paints tiles by layer and world position, each time through the first tile map listed for that
 * layer. Coats are kept as a stack per layer and tile, and the tile map is repainted from the top
 * of the stack whenever it changes.
 */
#include "board/table/TileSystem.h"

#include <algorithm>

#include "data/DataManager.h"

namespace purrlark {

void TileSystem::SetTileOnCell(TilemapLayer layer, Vec2 cellToFillPosition, const RuleTile& tile) {
    const auto found = std::ranges::find(tilemaps, layer, &GameTilemapReference::layer);
    if (found == tilemaps.end() || !found->tilemap) {
        return;
    }
    const Tilemap::Cell middle = found->tilemap->WorldToCell(cellToFillPosition);
    const int reach = found->tripleSize ? 1 : 0;
    for (int x = -reach; x <= reach; ++x) {
        for (int y = -reach; y <= reach; ++y) {
            found->tilemap->SetTile({middle.x + x, middle.y + y}, tile);
        }
    }
}

std::vector<TileSystem::Coat>* TileSystem::CoatsOn(TilemapLayer layer, Vec2 cellPosition) {
    const auto found = std::ranges::find(tilemaps, layer, &GameTilemapReference::layer);
    if (found == tilemaps.end() || !found->tilemap) {
        return nullptr;
    }
    // Creates an empty stack on first use.
    return &coats[{layer, found->tilemap->WorldToCell(cellPosition)}];
}

void TileSystem::LayCoat(const void* painter, TilemapLayer layer, Vec2 cellPosition, const RuleTile& tile) {
    if (std::vector<Coat>* laid = CoatsOn(layer, cellPosition)) {
        // A painter has at most one coat on a cell; laying again replaces it and brings it to the
        // top.
        std::erase_if(*laid, [painter](const Coat& coat) { return coat.painter == painter; });
        laid->push_back({painter, tile});
        SetTileOnCell(layer, cellPosition, tile);
    }
}

void TileSystem::TakeCoatOff(const void* painter, TilemapLayer layer, Vec2 cellPosition) {
    if (std::vector<Coat>* laid = CoatsOn(layer, cellPosition)) {
        std::erase_if(*laid, [painter](const Coat& coat) { return coat.painter == painter; });
        // If A and then B laid coats, taking A's off leaves B's showing. With none left, an empty
        // tile clears the cell.
        SetTileOnCell(layer, cellPosition, laid->empty() ? RuleTile() : laid->back().tile);
    }
}

void TileSystem::AlignWith(Vec2 cellPosition) {
    const float halfRow = DataManager::instance->rowSize / 2;
    // Puts the origin on the cell's lower left corner, as the given position is its centre.
    object().SetPosition(cellPosition - Vec2{halfRow, halfRow});
}

} // namespace purrlark

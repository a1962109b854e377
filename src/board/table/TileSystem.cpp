#include "board/table/TileSystem.h"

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

void TileSystem::AlignWith(Vec2 cellPosition) {
    const float halfRow = DataManager::instance->rowSize / 2;
    object().SetPosition(cellPosition - Vec2{halfRow, halfRow});
}

} // namespace purrlark

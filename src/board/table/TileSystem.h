#pragma once

#include <vector>

#include "engine/render/Tilemap.h"
#include "engine/scene/Singleton.h"

namespace purrlark {

enum class TilemapLayer { None, Cells, Submarks, Walls };

struct GameTilemapReference {
    TilemapLayer layer = TilemapLayer::None;
    Ref<Tilemap> tilemap;
    /// A board cell covers 3 x 3 of its tiles.
    bool tripleSize = false;
};

/// Paints the board's floor and what is spread on it. A layer without a tile map is ignored.
class TileSystem final : public Singleton<TileSystem> {
public:
    std::vector<GameTilemapReference> tilemaps;

    void SetTileOnCell(TilemapLayer layer, Vec2 cellToFillPosition, const RuleTile& tile);
    void DeleteTileFromCell(TilemapLayer layer, Vec2 cellToClearPosition) {
        SetTileOnCell(layer, cellToClearPosition, {});
    }

    /// Lines the tiles up with the cell at that position. Before anything is painted.
    void AlignWith(Vec2 cellPosition);

private:
    void Wake() override { Claim(); }
};

} // namespace purrlark

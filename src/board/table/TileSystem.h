#pragma once

#include <map>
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

    /// Several may lay a coat on one cell: the last one laid shows, and when it is taken off the one below shows
    /// again. A painter takes its coat off before it is destroyed.
    void LayCoat(const void* painter, TilemapLayer layer, Vec2 cellPosition, const RuleTile& tile);
    void TakeCoatOff(const void* painter, TilemapLayer layer, Vec2 cellPosition);

private:
    struct Coat {
        const void* painter = nullptr;
        RuleTile tile;
    };

    void Wake() override { Claim(); }
    /// Null when the layer has no tile map.
    std::vector<Coat>* CoatsOn(TilemapLayer layer, Vec2 cellPosition);

    /// Bottom first.
    std::map<std::pair<TilemapLayer, Tilemap::Cell>, std::vector<Coat>> coats;
};

} // namespace purrlark

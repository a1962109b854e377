#pragma once

#include "board/table/TileSystem.h"

namespace purrlark {

/// Keeps a tile under its object from its start until it is disabled.
class AutoSetTile final : public Component {
public:
    explicit AutoSetTile(TilemapLayer tileLayer, RuleTile firstTile = {}) : layer(tileLayer), tile(firstTile) {}

    /// Paints it at once.
    void ChangeTile(const RuleTile& newTile) {
        tile = newTile;
        Paint(tile);
    }

private:
    void Start() override { Paint(tile); }
    void OnDisable() override { Paint({}); }

    void Paint(const RuleTile& painted) const {
        if (TileSystem::instance) {
            TileSystem::instance->SetTileOnCell(layer, object().Position(), painted);
        }
    }

    TilemapLayer layer;
    RuleTile tile;
};

} // namespace purrlark

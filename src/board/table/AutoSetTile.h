#pragma once

#include "board/table/TileSystem.h"

namespace purrlark {

/// Keeps a tile under its object from its start until it is disabled. Another laid on the same cell later covers it
/// for as long as that one lasts.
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

    /// Over whatever else lies on the cell, which shows again once this is gone.
    void Paint(const RuleTile& painted) const {
        if (!TileSystem::instance) {
            return;
        }
        if (painted == RuleTile()) {
            TileSystem::instance->TakeCoatOff(this, layer, object().Position());
        } else {
            TileSystem::instance->LayCoat(this, layer, object().Position(), painted);
        }
    }

    TilemapLayer layer;
    RuleTile tile;
};

} // namespace purrlark

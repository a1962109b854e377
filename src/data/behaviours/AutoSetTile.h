#pragma once

#include "board/table/TileSystem.h"

namespace purrlark {

/// Keeps a tile painted at its object's place until it is disabled.
class AutoSetTile : public Component {
public:
    TilemapLayer layer = TilemapLayer::None;
    RuleTile tile;

    /// There must be a tile system.
    void ChangeTile(const RuleTile& newTile);

private:
    void Start() override;
    void OnDisable() override;
};

} // namespace purrlark

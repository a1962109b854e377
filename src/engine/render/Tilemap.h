#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"

namespace purrlark {

/// A kind of ground whose cells join up. The default is no tile.
struct RuleTile {
    /// Drawn on the grid's corners, and chosen by which of the four cells around hold this tile: 1 for the top left,
    /// plus 2 for the top right, 4 for the bottom left and 8 for the bottom right.
    std::array<Sprite, 16> corners;
    /// Drawn over those: on every cell, and on every other cell as on a chessboard.
    Sprite centre;
    Sprite chequer;

    /// The corners "<prefix>_1" to "<prefix>_15".
    static RuleTile Joining(std::string_view prefix, Sprite chequer = {});

    bool operator==(const RuleTile&) const = default;
};

/// A grid of rule tiles. Cell (0, 0) has its bottom left corner on the object.
class Tilemap : public Renderer {
public:
    struct Cell {
        int x = 0;
        int y = 0;

        auto operator<=>(const Cell&) const = default;
    };

    /// In world units.
    float cellSize = 1;

    Cell WorldToCell(Vec2 worldPosition) const;
    /// No tile clears the cell.
    void SetTile(Cell cell, const RuleTile& tile);
    RuleTile GetTile(Cell cell) const;

    void Draw(DrawList& list) override;
    void RememberLook() override;
    bool LooksAsRemembered() override;

private:
    struct Layer {
        RuleTile tile;
        std::set<Cell> cells;
        /// Which of the four cells around each grid corner hold the tile, as RuleTile::corners counts them, in order
        /// of the corners. Worked out when first drawn after a change.
        std::vector<std::pair<Cell, std::size_t>> corners;
        bool hasCorners = false;
    };

    std::vector<Layer> layers;
    /// Counts the calls that may have changed a cell.
    std::int64_t settings = 0;
    std::int64_t rememberedSettings = -1;
    float rememberedCellSize = 0;
};

} // namespace purrlark

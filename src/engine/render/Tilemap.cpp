/*
 * Keeps the cells in one layer for each kind of tile and draws the layers in the order in which
 * their tiles were first set. SetTile() marks the layers that it changes, and Draw() then works
 * out their corners again. The count of settings tells whether a remembered picture still holds.
 */
#include "engine/render/Tilemap.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/scene/Object.h"

namespace purrlark {

RuleTile RuleTile::Joining(std::string_view prefix, Sprite chequer) {
    RuleTile tile{.chequer = chequer};
    // Entry 0 stays without a picture, as a corner that touches no cell is never drawn.
    for (std::size_t cells = 1; cells < tile.corners.size(); ++cells) {
        tile.corners[cells] = Sprite(fmt::format("{}_{}", prefix, cells));
    }
    return tile;
}

Tilemap::Cell Tilemap::WorldToCell(Vec2 worldPosition) const {
    const Vec2 place = object().ToWorld().InversePoint(worldPosition) / cellSize;
    // Rounds down, not towards zero: -0.3 is in cell -1.
    return {ToInt(std::floor(place.x)), ToInt(std::floor(place.y))};
}

void Tilemap::SetTile(Cell cell, const RuleTile& tile) {
    ++settings;
    // Taken out of every layer first, so that a cell is in one layer at most, as GetTile() relies
    // on.
    for (Layer& layer : layers) {
        if (layer.cells.erase(cell) > 0) {
            layer.hasCorners = false;
        }
    }
    if (tile != RuleTile{}) {
        const auto found = std::ranges::find(layers, tile, &Layer::tile);
        Layer& layer = found != layers.end() ? *found : layers.emplace_back(tile);
        if (layer.cells.insert(cell).second) {
            layer.hasCorners = false;
        }
    }
}

RuleTile Tilemap::GetTile(Cell cell) const {
    const auto found = std::ranges::find_if(layers, [cell](const Layer& layer) { return layer.cells.contains(cell); });
    return found != layers.end() ? found->tile : RuleTile{};
}

void Tilemap::Draw(DrawList& list) {
    const float side = cellSize * Camera::PixelsPerUnit;
    const auto square = [side](Cell cell, float shift) {
        const auto corner = [&](int x, int y) {
            return Vec2{static_cast<float>(x) + shift, static_cast<float>(y) + shift} * side;
        };
        return Rect{corner(cell.x, cell.y), corner(cell.x + 1, cell.y + 1)};
    };
    for (Layer& layer : layers) {
        if (!std::exchange(layer.hasCorners, true)) {
            std::map<Cell, std::size_t> corners;
            for (const auto [x, y] : layer.cells) {
                // Each cell marks its four corners. Cells (0, 0) and (1, 0) give corner (1, 0) the
                // bits 1 and 2, so it shows picture 3.
                corners[{x + 1, y}] |= 1;
                corners[{x, y}] |= 2;
                corners[{x + 1, y + 1}] |= 4;
                corners[{x, y + 1}] |= 8;
            }
            layer.corners.assign(corners.begin(), corners.end());
        }
        const auto& [tile, cells, corners, hasCorners] = layer;
        for (const auto& [corner, around] : corners) {
            list.Quad(tile.corners[around], square(corner, -0.5f));
        }
        for (const Cell cell : cells) {
            list.Quad(tile.centre, square(cell, 0));
            // The remainder of a negative odd sum is -1, so a test for 1 would miss those cells.
            if ((cell.x + cell.y) % 2 != 0) {
                list.Quad(tile.chequer, square(cell, 0));
            }
        }
    }
}

void Tilemap::RememberLook() {
    rememberedSettings = settings;
    rememberedCellSize = cellSize;
}

bool Tilemap::LooksAsRemembered() {
    return rememberedSettings == settings && rememberedCellSize == cellSize;
}

} // namespace purrlark

/*
 * Names the physics layers by number and derives from each number the single-bit mask that queries
 * take. Objects need the number and queries the mask, so the two must not be swapped.
 */
#pragma once

#include <cstdint>

namespace purrlark {

/// The physics layers, for Object::layer.
struct Layers {
    static constexpr int Cell = 2;
    static constexpr int Marks = 8;
    // The one layer here without a mask below.
    static constexpr int Ground = 9;
    static constexpr int SubMarks = 10;
    static constexpr int SpawnPoint = 12;
    static constexpr int SlidePoint = 13;
    static constexpr int Wall = 14;
    static constexpr int Portal = 15;
    static constexpr int Platform = 16;
    static constexpr int CellMasks = 17;
};

/// The same layers as masks for queries.
struct LayerMasks {
    // Layer 8 becomes 1 << 8, or 256. Masks can be joined with | to query several layers at once;
    // numbers must stay below 32.
    static constexpr std::uint32_t markLayer = 1u << Layers::Marks;
    static constexpr std::uint32_t slidePointLayer = 1u << Layers::SlidePoint;
    static constexpr std::uint32_t cellLayer = 1u << Layers::Cell;
    static constexpr std::uint32_t subMarkLayer = 1u << Layers::SubMarks;
    static constexpr std::uint32_t spawnPointsLayer = 1u << Layers::SpawnPoint;
    static constexpr std::uint32_t platformLayer = 1u << Layers::Platform;
    static constexpr std::uint32_t wallLayer = 1u << Layers::Wall;
    static constexpr std::uint32_t portalLayer = 1u << Layers::Portal;
    static constexpr std::uint32_t cellMaskLayer = 1u << Layers::CellMasks;
};

} // namespace purrlark

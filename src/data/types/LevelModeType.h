#pragma once

namespace purrlark {

/// The kind of level, as its map button and its pre-level panel present it.
enum class LevelModeType {
    None,
    Classic,
    Boss,
    Time,
    BusinessCat,
    Birthday,
    Honey,
    Waffles,
};

} // namespace purrlark

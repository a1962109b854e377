#pragma once

namespace purrlark {

/// The special that a piece carries. Level files store the numbers, so the order is fixed.
enum class ExtraMarkType {
    None,
    VerticalExploder,
    HorizontalExploder,
    BothExploder,
    Bomb,
    Purrlark,
    SuperBomb,
    SuperExploder,
    VerticalExploderWide,
    HorizontalExploderWide,
    BothExploderWide,
    BothExploderWideV,
    BothExploderWideH,
    BothExploderAngled,
};

} // namespace purrlark

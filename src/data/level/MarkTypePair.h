#pragma once

#include <algorithm>

#include "data/types/ExtraMarkType.h"
#include "data/types/SimpleMarkType.h"
#include "engine/storage/Record.h"

namespace purrlark {

/// A run of cells whose pieces the level file fixes.
struct MarkTypePair {
    /// The first cell's number.
    int Index = 0;
    /// A SimpleMarkType. A negative one lays that type under the piece instead, and the rest of the line is ignored.
    int Type = 0;
    ExtraMarkType ExtraType = ExtraMarkType::None;
    int Length = 1;
    bool isChained = false;
    bool isStatic = false;
    /// In ice.
    bool isBreakable = false;
    bool isBubbled = false;
    /// Singled out by a tutorial.
    bool isFlagged = false;

    bool operator==(const MarkTypePair&) const = default;

    int CellCount() const { return std::max(Length, 1); }
    MarkTypePair Clone() const { return *this; }

    void Fields(Archive& archive) {
        // Held to the board's own count of cells as the level is read.
        PURRLARK_BOUNDED(archive, Index, 0, 80);
        PURRLARK_BOUNDED(archive, Type, 1 - SimpleMarkTypeCount, SimpleMarkTypeCount - 1);
        archive.Field("ExtraType", ExtraType);
        PURRLARK_BOUNDED(archive, Length, 0, 81);
        PURRLARK_FIELDS(archive, isChained, isStatic, isBreakable, isBubbled, isFlagged);
    }
};

} // namespace purrlark

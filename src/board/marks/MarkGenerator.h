#pragma once

#include <memory>
#include <span>

#include "board/marks/MarkCollection.h"

namespace purrlark {

class Table;

/// Deals the pieces of a level.
class MarkGenerator {
public:
    /// One piece on every cell.
    static std::unique_ptr<MarkCollection> Generate(const Template& markTemplate, const LevelSettings& levelSettings,
                                                    Table& table, ObjectsPool& subMarksPool,
                                                    ObjectsPool& placeHoldersPool);

    /// Deals all anew, but for the level file's own pieces. Only before play has begun.
    static void Regenerate(MarkCollection& markCollection, std::span<const MarkTypePair> customTypeMarkIndexes,
                           const SimpleMark::TypeList& startFilteredSimpleTypeList);
};

} // namespace purrlark

/*
 * Turns a level's row lengths and excepted indexes into a grid of flags, then counts over it the
 * places next to possible lines of three. The counting goes through IsCell(), so positions off the
 * board simply count as nothing.
 */
#include "testing/BoardShape.h"

#include <algorithm>

#include "data/level/LevelSettings.h"

namespace purrlark {

BoardShape::BoardShape(const LevelSettings& levelSettings) {
    int index = 0;
    for (const int length : levelSettings.rowsCount) {
        auto& row = rows.emplace_back();
        for (int position = 0; position < length; ++position) {
            // Indexes run on from row to row: with rows of 9, index 11 is position 2 of row 1.
            row.push_back(std::ranges::count(levelSettings.exceptCellIndexes, index++) == 0);
        }
    }
}

bool BoardShape::HasCell(int row, int position) const {
    // The row is tested first because RowLength() throws for one that does not exist.
    return row >= 0 && row < RowCount() && position >= 0 && position < RowLength(row) &&
           rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(position)];
}

int BoardShape::CountPreComboPlaces() const {
    int places = 0;
    for (int row = 0; row < RowCount(); ++row) {
        for (int position = 0; position < RowLength(row); ++position) {
            if (LineDown(row, position)) {
                // A cell counts once for each line it touches, so the total can exceed the number
                // of cells. On a full 9 x 9 board the lines down give 390 and the lines right 378.
                places += CountAround(row, position, LineLength, 1);
            }
            if (LineRight(row, position)) {
                places += CountAround(row, position, 1, LineLength);
            }
        }
    }
    return places;
}

bool BoardShape::LineDown(int row, int position) const {
    return CountCells(row, position, LineLength, 1) == LineLength;
}

bool BoardShape::LineRight(int row, int position) const {
    return CountCells(row, position, 1, LineLength) == LineLength;
}

int BoardShape::CountCells(int top, int left, int height, int width) const {
    int count = 0;
    for (int row = top; row < top + height; ++row) {
        for (int position = left; position < left + width; ++position) {
            count += IsCell(row, position) ? 1 : 0;
        }
    }
    return count;
}

int BoardShape::CountAround(int top, int left, int height, int width) const {
    // The strips above, below, left and right. Corner cells are left out, so a line has at most 8
    // places around it.
    return CountCells(top - 1, left, 1, width) + CountCells(top + height, left, 1, width) +
           CountCells(top, left - 1, height, 1) + CountCells(top, left + width, height, 1);
}

} // namespace purrlark

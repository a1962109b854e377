#include "testing/BoardShape.h"

#include <algorithm>

#include "data/level/LevelSettings.h"

namespace purrlark {

BoardShape::BoardShape(const LevelSettings& levelSettings) {
    int index = 0;
    for (const int length : levelSettings.rowsCount) {
        auto& row = rows.emplace_back();
        for (int position = 0; position < length; ++position) {
            row.push_back(std::ranges::count(levelSettings.exceptCellIndexes, index++) == 0);
        }
    }
}

bool BoardShape::HasCell(int row, int position) const {
    return row >= 0 && row < RowCount() && position >= 0 && position < RowLength(row) &&
           rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(position)];
}

int BoardShape::CountPreComboPlaces() const {
    int places = 0;
    for (int row = 0; row < RowCount(); ++row) {
        for (int position = 0; position < RowLength(row); ++position) {
            places += CountAroundLine(row, position, 1, 0) + CountAroundLine(row, position, 0, 1);
        }
    }
    return places;
}

/// The cells that touch the line of three starting there; none when there is no such line.
int BoardShape::CountAroundLine(int row, int position, int rowStep, int positionStep) const {
    const auto cellsAt = [&](int along, int across) {
        return IsCell(row + along * rowStep + across * positionStep, position + along * positionStep + across * rowStep)
                   ? 1
                   : 0;
    };
    int count = cellsAt(-1, 0) + cellsAt(3, 0);
    for (int along = 0; along < 3; ++along) {
        if (cellsAt(along, 0) == 0) {
            return 0;
        }
        count += cellsAt(along, -1) + cellsAt(along, 1);
    }
    return count;
}

} // namespace purrlark

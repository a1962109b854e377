#pragma once

#include <vector>

namespace purrlark {

struct LevelSettings;

/// Which positions of a level's board are cells. Rows count from the top and positions from the left.
class BoardShape {
public:
    explicit BoardShape(const LevelSettings& levelSettings);

    int RowCount() const { return static_cast<int>(rows.size()); }
    int RowLength(int row) const { return static_cast<int>(rows.at(static_cast<std::size_t>(row)).size()); }
    bool HasCell(int row, int position) const;

    /// The same for the difficulty measures, whose reference values were taken without each row's first position.
    bool IsCell(int row, int position) const { return position >= 1 && HasCell(row, position); }
    /// The places from which a piece could complete a line of three: 768 on a full 9 x 9 board.
    int CountPreComboPlaces() const;

private:
    static constexpr int LineLength = 3;

    /// Whether a line of cells starts there.
    bool LineDown(int row, int position) const;
    bool LineRight(int row, int position) const;
    /// The cells inside a rectangle, and those that touch its sides.
    int CountCells(int top, int left, int height, int width) const;
    int CountAround(int top, int left, int height, int width) const;

    std::vector<std::vector<bool>> rows;
};

} // namespace purrlark

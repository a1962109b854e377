#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace purrlark {

class Level;
class SimpleMark;

/// A level's board by rows from the top and positions from the left, as scripts and reports name it.
class BoardView {
public:
    struct Cell {
        int row;
        int col;
        Vec2 centre;

        /// Null while it is empty.
        SimpleMark* Piece() const;
    };

    /// The level must outlive it.
    explicit BoardView(const Level& viewed);

    const std::vector<Cell>& Cells() const { return cells; }
    /// Null for a hole and outside the board.
    const Cell* Find(int row, int col) const;

    /// What is wrong with a board that claims to have settled, if anything.
    std::optional<std::string> FindDamage() const;
    /// A line for each row: see Sketch().
    std::string Draw() const;
    /// The type's letter, then a sign for a special and one for each covering; "." for no piece.
    static std::string Sketch(const SimpleMark* piece);

    static constexpr std::string_view TypeLetters = "bcfrmkySLwhFBuTC?";
    static constexpr std::string_view SpecialSigns = " |-+*@";

private:
    const Level& level;
    std::vector<Cell> cells;
};

} // namespace purrlark

/*
 * Maps a level's table to rows and positions, and answers from that map which piece stands where,
 * whether the pieces sit properly, and how the board looks as text. The cells and their centres
 * are worked out once in the constructor, while pieces are looked up by centre at each call, so
 * one view can follow a changing board as long as the cells stay put.
 */
#include "lab/BoardView.h"

#include "board/level/Level.h"
#include "board/marks/MarkCollection.h"
#include "board/marks/SimpleMark.h"
#include "board/table/Table.h"
#include "engine/core/Enum.h"
#include "testing/BoardShape.h"

namespace purrlark {
namespace {

/// In world units: a fifth of a pixel.
constexpr float CentreTolerance = 0.001f;

} // namespace

SimpleMark* BoardView::Cell::Piece() const {
    return SimpleMark::At(centre);
}

// The table is indexed by the number of cells found so far, so it must list existing cells row by
// row with holes left out. If position 0 of the first row is a hole, position 1 takes table entry
// 0.
BoardView::BoardView(const Level& viewed) : level(viewed) {
    const BoardShape shape(*level.currentSettings);
    for (int row = 0; row < shape.RowCount(); ++row) {
        for (int col = 0; col < shape.RowLength(row); ++col) {
            if (shape.HasCell(row, col)) {
                cells.push_back({row, col, (*level.table)[static_cast<int>(cells.size())].Position()});
            }
        }
    }
}

// The pointer leads into this view's own list and must not outlive the view.
const BoardView::Cell* BoardView::Find(int row, int col) const {
    const auto found =
        std::ranges::find_if(cells, [=](const Cell& cell) { return cell.row == row && cell.col == col; });
    return found != cells.end() ? &*found : nullptr;
}

// Reports the first damage found: a piece off centre or sharing a cell comes before a gap.
std::optional<std::string> BoardView::FindDamage() const {
    std::vector<bool> isTaken(cells.size());
    for (const SimpleMark* piece : *level.markCollection) {
        const Vec2 place = piece->Position();
        const auto cell = std::ranges::find_if(cells, [place](const Cell& candidate) {
            return (candidate.centre - place).SquaredLength() <= CentreTolerance * CentreTolerance;
        });
        if (cell == cells.end()) {
            return fmt::format("{} is off any cell's centre, at ({}, {})", piece->object().name, place.x, place.y);
        }
        // `auto` here is the proxy of std::vector<bool>, so setting it below marks the cell
        // itself. A plain bool would be a copy, and no shared cell would be found.
        if (auto taken = isTaken[static_cast<std::size_t>(cell - cells.begin())]; taken) {
            return fmt::format("two pieces share row {}, position {}", cell->row, cell->col);
        } else {
            taken = true;
        }
    }
    if (Table::HasRefillableGap()) {
        return "a cell that refills can reach is empty";
    }
    return std::nullopt;
}

std::string BoardView::Sketch(const SimpleMark* piece) {
    if (piece == nullptr) {
        return ".";
    }
    // A chained piece of type 0 with extra type 1 gives "b|#". An extra type past the end of
    // SpecialSigns shows as '!', but a type past TypeLetters makes at() throw.
    std::string sketch(1, TypeLetters.at(static_cast<std::size_t>(piece->type)));
    if (const auto kind = static_cast<std::size_t>(piece->extraType); kind != 0) {
        sketch += kind < SpecialSigns.size() ? SpecialSigns[kind] : '!';
    }
    for (const auto& [isSet, sign] : {std::pair{piece->isChained, '#'}, std::pair{piece->isBreakable, '^'},
                                      std::pair{piece->isBubbled, 'o'}, std::pair{piece->isStatic, '='}}) {
        if (isSet) {
            sketch += sign;
        }
    }
    return sketch;
}

std::string BoardView::Draw() const {
    constexpr std::size_t Width = 4;
    std::string text;
    std::string line;
    for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
        // Pads over holes, and also cuts a longer sketch so that columns stay aligned: at position
        // 0, "b|#^o" becomes "b|#^" when position 1 follows.
        line.resize(static_cast<std::size_t>(cell->col) * Width, ' ');
        line += Sketch(cell->Piece());
        if (cell + 1 == cells.end() || (cell + 1)->row != cell->row) {
            text += std::exchange(line, {}) + '\n';
        }
    }
    return text;
}

} // namespace purrlark

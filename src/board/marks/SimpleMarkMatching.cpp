/*
 * Answers what lies around a piece, for finding matches and targets. Most answers follow the
 * neighbors links, so these must be up to date before a call; the row questions use positions
 * instead. Nothing here changes a piece, and groups are gathered in a Combination.
 */
#include "board/marks/SimpleMark.h"
#include "gameplay/combinations/Combination.h"

namespace purrlark {

// Looks along one direction, so that this piece would be the end of a run of three;
// TwoSideNeighborsIsSame() covers the case where it is the middle.
bool SimpleMark::TwoNeighborsIsSame(Direction direction) const {
    return !isCovered() && TwoNeighborsIsAndMatchable(direction, type);
}

bool SimpleMark::TwoSideNeighborsIsSame(Direction direction) const {
    return NeighborIsSameAndMatchable(direction) && NeighborIsSameAndMatchable(DirectionMethods::Inverse(direction));
}

bool SimpleMark::TwoNeighborsIsAndMatchable(Direction direction, SimpleMarkType markType) const {
    const SimpleMark* next = neighbors.FromDirection(direction);
    // The left test must fail for a missing neighbour, since the right one dereferences next.
    return TypeIsAndMatchable(next, markType) && next->NeighborTypeIsAndMatchable(direction, markType);
}

void SimpleMark::AddSameTypeNeighbors(Combination& combination) const {
    for (SimpleMark* neighbor : neighbors.Present()) {
        // Adding before recursing is what ends the walk: two equal neighbours would otherwise call
        // each other forever. The starting piece is not added by its own call, but by a neighbour
        // that finds it matching, so a lone piece adds nothing.
        if (TypeIsSameAndMatchable(neighbor) && !combination.Contains(neighbor)) {
            combination.Add(neighbor);
            neighbor->AddSameTypeNeighbors(combination);
        }
    }
}

Combination SimpleMark::GetNearMarksOfType(std::span<const SimpleMarkType> findTypes) const {
    Combination near;
    near.Add(GetNeighborsWhich([&](const SimpleMark& mark) { return std::ranges::count(findTypes, mark.type) > 0; }));
    return near;
}

bool SimpleMark::AdjacentByRowTo(const SimpleMark& otherMark) const {
    const float rows = std::abs(Position().y - otherMark.Position().y) / rowSize;
    // Columns are ignored. With rowSize 1, heights 3.0 and 4.05 count as adjacent, while two
    // pieces in the same row do not.
    return rows > 0.9f && rows < 1.1f;
}

std::vector<SimpleMark*> SimpleMark::GetAllMarksFromRow() const {
    constexpr Vec2 RowProbe{6.3f, 0.1f};
    // The band is centred on x = 0 and not on the piece, so the piece's column does not affect the
    // result.
    return AllIn(Rect::Around({0, Position().y}, RowProbe));
}

SimpleMark* SimpleMark::GetNeighborWhich(const Predicate& predicate) const {
    for (const Direction direction : DirectionMethods::All()) {
        if (SimpleMark* neighbor = neighbors.FromDirection(direction); neighbor != nullptr && predicate(*neighbor)) {
            return neighbor;
        }
    }
    return nullptr;
}

std::vector<SimpleMark*> SimpleMark::GetNeighborsWhich(const Predicate& predicate) const {
    std::vector<SimpleMark*> found;
    for (const Direction direction : DirectionMethods::All()) {
        if (SimpleMark* neighbor = neighbors.FromDirection(direction); neighbor != nullptr && predicate(*neighbor)) {
            found.push_back(neighbor);
        }
    }
    return found;
}

} // namespace purrlark

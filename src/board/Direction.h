#pragma once

#include <array>
#include <span>
#include <vector>

#include "data/types/ExtraMarkType.h"
#include "engine/core/Math.h"

namespace purrlark {

enum class Direction { Right, Left, Up, Down, None, UpLeft, UpRight, DownLeft, DownRight };

/// The vocabulary of the board's geometry.
class DirectionMethods {
public:
    static Direction Inverse(Direction direction);
    /// Clockwise.
    static Direction Rotate90(Direction direction);
    static Direction RotateMinus90(Direction direction);
    static bool isHorizontal(Direction direction) {
        return direction == Direction::Right || direction == Direction::Left;
    }

    /// The main axis of a drag, horizontal on a tie; None unless it is longer than the dead zone.
    static Direction Calculate(Vec2 startPosition, Vec2 endPosition, float deadZone);
    /// One cell that way, so a diagonal is longer than 1. Throws for None.
    static Vec2 ToVector(Direction direction);

    static constexpr std::array<Direction, 4> All() {
        return {Direction::Right, Direction::Left, Direction::Down, Direction::Up};
    }
    static std::span<const Direction> AllWithDiagonal();
    static std::vector<Direction> AllExcept(Direction exceptDirection);

    /// The rays of a special; empty for one that has none.
    static std::span<const Direction> ArrayFromExtraType(ExtraMarkType extraType);
    /// What a special at that place clears.
    static std::vector<Rect> AreasFromExtraType(ExtraMarkType extraType, Vec2 markPosition, float rowSize);
    /// The cell at that place, with so many more on each side.
    static Rect GetArea(Vec2 markPosition, float rowSize, int xCount, int yCount);

    /// The centre of the cell under the point; the point itself where there is no cell.
    static Vec2 CenterOnCell(Vec2 position);
    static bool PointHasCell(Vec2 position);
    static bool PointHasSpawnPoint(Vec2 position);
};

} // namespace purrlark

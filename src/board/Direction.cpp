/*
 * Answers questions about directions and places on the board and keeps no state. The turning
 * methods read tables laid out in the order of the Direction enum, so moving or adding an
 * enumerator means changing each table. The extra-type methods slice one shared array of rays or
 * build rectangles through GetArea(). The last three ask the physics what lies under a point, so
 * the answer depends on the colliders present at that moment.
 */
#include "board/Direction.h"

#include "data/LayerMasks.h"
#include "data/debug/Exceptions.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace purrlark {
namespace {

using enum Direction;
using DirectionTable = std::array<Direction, 9>;

constexpr std::array AllEight{Right, Left, Down, Up, UpLeft, UpRight, DownLeft, DownRight};
/// Every special's rays are a run of these.
constexpr std::array Rays{Down, Up, Left, Right, UpLeft, UpRight, DownLeft, DownRight};

/// Cells to each side that reach across any board.
constexpr int WholeLine = 9;

// None sits in slot 4 of both tables and maps to itself. A value outside the enum also gives None;
// a negative one becomes a huge index in the cast and fails the same test.
Direction LookUp(const DirectionTable& table, Direction direction) {
    const auto index = static_cast<std::size_t>(direction);
    return index < table.size() ? table[index] : None;
}

} // namespace

Direction DirectionMethods::Inverse(Direction direction) {
    static constexpr DirectionTable Opposites{Left, Right, Down, Up, None, DownRight, DownLeft, UpRight, UpLeft};
    return LookUp(Opposites, direction);
}

Direction DirectionMethods::Rotate90(Direction direction) {
    static constexpr DirectionTable Turned{Down, Up, Right, Left, None, UpRight, DownRight, UpLeft, DownLeft};
    return LookUp(Turned, direction);
}

// A clockwise quarter turn followed by a half turn is a quarter turn back: Right becomes Down,
// then Up.
Direction DirectionMethods::RotateMinus90(Direction direction) {
    return Inverse(Rotate90(direction));
}

Direction DirectionMethods::Calculate(Vec2 startPosition, Vec2 endPosition, float deadZone) {
    const Vec2 drag = endPosition - startPosition;
    // The longer axis is measured, not the length of the drag: with a dead zone of 0.5, a drag of
    // (0.4, 0.4) gives None although it is about 0.57 long.
    if (std::max(std::abs(drag.x), std::abs(drag.y)) <= deadZone) {
        return None;
    }
    if (std::abs(drag.x) >= std::abs(drag.y)) {
        return drag.x > 0 ? Right : Left;
    }
    return drag.y > 0 ? Up : Down;
}

Vec2 DirectionMethods::ToVector(Direction direction) {
    switch (direction) {
    case Right: return {1, 0};
    case Left: return {-1, 0};
    case Up: return {0, 1};
    case Down: return {0, -1};
    case UpLeft: return {-1, 1};
    case UpRight: return {1, 1};
    case DownLeft: return {-1, -1};
    case DownRight: return {1, -1};
    default:
        throw NotProperInputDataException(
            "Метод преобразующий направление в вектор получил недопустимое направление, или не получил никакого!");
    }
}

std::span<const Direction> DirectionMethods::AllWithDiagonal() {
    return AllEight;
}

std::vector<Direction> DirectionMethods::AllExcept(Direction exceptDirection) {
    std::vector directions{Right, Left, Down, Up};
    // None or a diagonal matches nothing here, so all four sides come back.
    std::erase(directions, exceptDirection);
    return directions;
}

std::span<const Direction> DirectionMethods::ArrayFromExtraType(ExtraMarkType extraType) {
    // The slices view a static array and stay valid after the call. They rest on its order: two
    // vertical entries, two horizontal, then four diagonal.
    const std::span<const Direction> rays = Rays;
    switch (extraType) {
    case ExtraMarkType::VerticalExploder: return rays.first(2);
    case ExtraMarkType::HorizontalExploder: return rays.subspan(2, 2);
    case ExtraMarkType::BothExploder: return rays.first(4);
    case ExtraMarkType::SuperExploder: return rays;
    case ExtraMarkType::BothExploderAngled: return rays.last(4);
    default: return {};
    }
}

std::vector<Rect> DirectionMethods::AreasFromExtraType(ExtraMarkType extraType, Vec2 markPosition, float rowSize) {
    const auto area = [&](int xCount, int yCount) { return GetArea(markPosition, rowSize, xCount, yCount); };
    switch (extraType) {
    case ExtraMarkType::VerticalExploder: return {area(0, WholeLine)};
    case ExtraMarkType::HorizontalExploder: return {area(WholeLine, 0)};
    case ExtraMarkType::BothExploder:
    case ExtraMarkType::SuperExploder:
    case ExtraMarkType::BothExploderAngled: return {area(0, WholeLine), area(WholeLine, 0)};
    case ExtraMarkType::Bomb: return {area(1, 1)};
    // Five by three cells and three by five: together a 5 by 5 square without its corners, 21
    // cells. The middle nine lie in both rectangles.
    case ExtraMarkType::SuperBomb: return {area(2, 1), area(1, 2)};
    case ExtraMarkType::VerticalExploderWide: return {area(1, WholeLine)};
    case ExtraMarkType::HorizontalExploderWide: return {area(WholeLine, 1)};
    case ExtraMarkType::BothExploderWide: return {area(1, WholeLine), area(WholeLine, 1)};
    case ExtraMarkType::BothExploderWideV: return {area(1, WholeLine), area(WholeLine, 0)};
    case ExtraMarkType::BothExploderWideH: return {area(0, WholeLine), area(WholeLine, 1)};
    default: return {};
    }
}

Rect DirectionMethods::GetArea(Vec2 markPosition, float rowSize, int xCount, int yCount) {
    // The box ends a tenth of a cell past the centre of the last cell counted, not at its edge.
    // With a rowSize of 2 and an xCount of 1 the reach is 2.2: the neighbour's centre at 2 is
    // inside, the next at 4 is not.
    constexpr float OwnCell = 0.1f;
    const Vec2 reach = Vec2{static_cast<float>(xCount) + OwnCell, static_cast<float>(yCount) + OwnCell} * rowSize;
    return {markPosition - reach, markPosition + reach};
}

Vec2 DirectionMethods::CenterOnCell(Vec2 position) {
    const Collider* cell = Physics::OverlapPoint(position, LayerMasks::cellLayer);
    return cell != nullptr ? cell->object().Position() : position;
}

bool DirectionMethods::PointHasCell(Vec2 position) {
    return Physics::OverlapPoint(position, LayerMasks::cellLayer) != nullptr;
}

bool DirectionMethods::PointHasSpawnPoint(Vec2 position) {
    return Physics::OverlapPoint(position, LayerMasks::spawnPointsLayer) != nullptr;
}

} // namespace purrlark

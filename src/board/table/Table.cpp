/*
 * Builds the ground and slide points around the board's cells, and runs its slides and conveyors.
 * Initialize must come before CreateAdditionObjects, which uses the cells, templates and platforms
 * and starts the repeated Step. A slide point carries its direction in its tag, written by
 * SetSlideDirection and read by SlideDirection. The two routines at the end each hold a flag, so a
 * call during a run does nothing, and a conveyor run finishes by starting the slide checks.
 */
#include "board/table/Table.h"

#include <fmt/core.h>

#include "board/ObjectsPool.h"
#include "board/level/LevelGenerator.h"
#include "board/marks/MarkCollection.h"
#include "board/table/PlatformMark.h"
#include "data/DataManager.h"
#include "data/LayerMasks.h"
#include "data/WaitInstructions.h"
#include "engine/physics/Physics.h"

namespace purrlark {
namespace {

constexpr std::string_view RightTag = "SlidePoint_right";
constexpr std::string_view LeftTag = "SlidePoint_left";
// A point with this tag reads as Direction::None, and the slide checks pass it over.
constexpr std::string_view ParkedTag = "SlidePoint";

float RowSize() {
    return DataManager::instance->rowSize;
}

} // namespace

void Table::Initialize(ObjectsPool& cellPool, Template ground, Template slidePoint,
                       std::vector<Ref<PlatformMark>> platforms) {
    // Draws cells from the pool until it returns null.
    while (Object* cell = cellPool.GetObject(true)) {
        cells.emplace_back(cell);
    }
    groundTemplate = std::move(ground);
    slidePointTemplate = std::move(slidePoint);
    slidePoints.clear();
    platformMarks = std::move(platforms);
}

// One timer serves all pieces, which keeps a resting board nearly free.
void Table::CreateAdditionObjects(MarkCollection& collection) {
    markCollection = &collection;
    CreateGround();
    CreateSlidePoints();
    for (PlatformMark* platform : platformMarks) {
        platform->Initialize();
    }
    // The collection is captured by reference, so it must outlive the repetition.
    Repeat(0, DataManager::instance->commonSettings.MarkChecksPeriod, [&collection] { collection.Step(); });
}

void Table::CreateGround() const {
    Object& folder = Object::Create("Ground", LevelGenerator::InGameObjectsCatalog);
    for (const Object* cell : cells) {
        const Vec2 below = cell->Position() - Vec2{0, RowSize()};
        // Ground goes under any cell with no cell beneath it, above a hole inside the board as
        // well as along the bottom.
        if (!DirectionMethods::PointHasCell(below)) {
            const std::string name = fmt::format("Ground_{}", folder.Children().size());
            Object::Instantiate(groundTemplate, name, &folder).SetPosition(below);
        }
    }
}

void Table::CreateSlidePoints() {
    Object& folder = Object::Create("SlidePoints", LevelGenerator::InGameObjectsCatalog);
    for (const Object* cell : cells) {
        // Fixed pieces beside the cell are ignored here, so these points depend on the gaps in the
        // board next to it.
        if (const Direction side = DirectionForSlidePoint(cell->Position(), true); side != Direction::None) {
            SetSlideDirection(AddSlidePoint(folder, cell->Position()), side);
        }
    }
    for (SimpleMark* mark : markCollection->MarksWhich(&SimpleMark::isStatic)) {
        // This point hangs from the piece itself and so moves along with it. Its direction is not
        // set here.
        mark->selfSlidePoint = AddSlidePoint(mark->object(), mark->Position());
    }
}

Object& Table::AddSlidePoint(Object& parent, Vec2 position) const {
    Object& point = Object::Instantiate(slidePointTemplate, fmt::format("SlidePoint_{}", slidePoints.size()), &parent);
    point.SetPosition(position);
    return *slidePoints.emplace_back(point);
}

// The point leaves the list before it is destroyed, so that the slide checks do not come upon a
// dead object.
void Table::RemoveSlidePoint(Object& slidePoint) {
    std::erase_if(slidePoints, [&](const Object* point) { return point == &slidePoint; });
    slidePoint.DestroyNow();
}

Direction Table::SlideDirection(const Object& slidePoint) {
    return slidePoint.tag == RightTag  ? Direction::Right
           : slidePoint.tag == LeftTag ? Direction::Left
                                       : Direction::None;
}

void Table::SetSlideDirection(Object& slidePoint, Direction direction) {
    slidePoint.tag = direction == Direction::Right ? RightTag : direction == Direction::Left ? LeftTag : ParkedTag;
}

// A cell may hold two points: its own, and that of a fixed piece on its other side.
bool Table::HasSlidePoint(Vec2 point, Direction direction) {
    // The single query comes first, so the full list is gathered only where there is a point at
    // all.
    return Physics::OverlapPoint(point, LayerMasks::slidePointLayer) != nullptr &&
           std::ranges::any_of(Physics::OverlapPointAll(point, LayerMasks::slidePointLayer),
                               [&](const Collider* found) { return SlideDirection(found->object()) == direction; });
}

Direction Table::DirectionForSlidePoint(Vec2 cellPosition, bool ignoreStatic) {
    const Vec2 cell = DirectionMethods::CenterOnCell(cellPosition);
    const Vec2 down{0, -RowSize()};
    // A fixed piece cannot slide, and a cell with nothing beneath it gets no point.
    if (SimpleMark::IsFixedAt(cell) || !DirectionMethods::PointHasCell(cell + down)) {
        return Direction::None;
    }
    for (const Direction side : {Direction::Right, Direction::Left}) {
        const Vec2 across = DirectionMethods::ToVector(side) * RowSize();
        const Vec2 beside = cell + across;
        // A side is shut when it has no cell, or, unless ignoreStatic is set, when a fixed piece
        // stands there. For a cell at (0, 0) and a rowSize of 0.5, the right side is tested at
        // (0.5, 0) and the cell to slide into at (0.5, -0.5). A spawn point beside the cell rules
        // that side out.
        const bool isShut = !DirectionMethods::PointHasCell(beside) || (!ignoreStatic && SimpleMark::IsFixedAt(beside));
        if (isShut && DirectionMethods::PointHasCell(beside + down) && !DirectionMethods::PointHasSpawnPoint(beside)) {
            return HasSlidePoint(beside + across + down, DirectionMethods::Inverse(side)) ? Direction::None : side;
        }
    }
    return Direction::None;
}

// The search begins one row beneath the spawn point.
std::optional<Vec2> Table::FindGapBelow(Vec2 spawnPoint) {
    return SimpleMark::RecursiveFindFreePlace(spawnPoint - Vec2{0, RowSize()}, true);
}

bool Table::HasRefillableGap() {
    return std::ranges::any_of(spawnPoints,
                               [](const Object* point) { return FindGapBelow(point->Position()).has_value(); });
}

// The fixed pieces' points are placed anew, since a neighbour may have been freed or moved. All checks run side by
// side: one slide may be waiting for room that only another can make.
Routine Table::StartSlideProbabilities() {
    if (std::exchange(isCheckingSlideProbabilities, true)) {
        co_return;
    }
    markCollection->CheckSlidePointOnStaticMarks();
    markCollection->reserve.Review();

    std::vector<RoutineHandle> checks;
    // Goes from the newest point to the oldest, so the points made for fixed pieces, which were
    // added after those of the cells, start first.
    for (const Object* point : slidePoints | std::views::reverse) {
        SimpleMark* mark = SimpleMark::At(point->Position());
        if (const Direction side = SlideDirection(*point); mark != nullptr && side != Direction::None) {
            checks.push_back(mark->StartRoutine(mark->CheckSlideProbability(point->Position(), side)));
        }
    }
    // Waiting begins only after all checks have started. The flag falls once the slowest is done,
    // and new calls are turned away until then.
    for (const RoutineHandle& check : checks) {
        co_await check;
    }
    isCheckingSlideProbabilities = false;
}

// Platforms carry gaps and fixed pieces too, so slides may have become possible afterwards.
Routine Table::MoveMarksOnPlatform() {
    if (std::exchange(isMovingMarksOnPlatforms, true)) {
        co_return;
    }
    for (PlatformMark* platform : platformMarks) {
        StartRoutine(platform->Move());
    }
    // Waits once before the first look, which gives the platforms time to raise isMoving. Those
    // without a piece do not raise it and hold nothing up.
    do {
        co_await WaitInstructions::WaitForChecking;
    } while (std::ranges::any_of(platformMarks, &PlatformMark::isMoving));
    isMovingMarksOnPlatforms = false;
    StartRoutine(StartSlideProbabilities());
}

} // namespace purrlark

#pragma once

#include <optional>
#include <vector>

#include "board/Direction.h"
#include "engine/scene/Object.h"

namespace purrlark {

class MarkCollection;
class ObjectsPool;
class PlatformMark;

/// The board: its cells, and the points at which pieces enter, slide and ride. There is no grid to index: whatever
/// lies at a place is found by a physics query.
class Table final : public Component {
public:
    /// These are of the latest board; between levels their handles read as empty.
    static inline std::vector<Ref<Object>> spawnPoints;
    /// Those of cells first, then those of fixed pieces.
    static inline std::vector<Ref<Object>> slidePoints;
    static inline std::vector<Ref<PlatformMark>> platformMarks;

    bool isCheckingSlideProbabilities = false;
    bool isMovingMarksOnPlatforms = false;

    void Initialize(ObjectsPool& cellPool, Template ground, Template slidePoint,
                    std::vector<Ref<PlatformMark>> platforms);
    /// The ground, the slide points and the platforms' aims; once the first deal is final. From then on the table
    /// steps the collection, which must last as long as it does.
    void CreateAdditionObjects(MarkCollection& collection);

    /// The cells, row by row from the top.
    int Count() const { return static_cast<int>(cells.size()); }
    Object& operator[](int index) const { return *cells.at(static_cast<std::size_t>(index)); }
    auto begin() const { return cells.begin(); }
    auto end() const { return cells.end(); }

    bool HasPlatforms() const { return !platformMarks.empty(); }
    /// An empty cell that pieces from that spawn point can reach.
    static std::optional<Vec2> FindGapBelow(Vec2 spawnPoint);
    /// Some spawn point can send a piece to an empty cell. Never true of a settled board.
    static bool HasRefillableGap();

    /// The side to which a piece on that cell slides into a cell that nothing can fall into, if there is one.
    static Direction DirectionForSlidePoint(Vec2 cellPosition, bool ignoreStatic);
    /// A slide point's tag says its side; None for one that is switched off.
    static Direction SlideDirection(const Object& slidePoint);
    static bool HasSlidePoint(Vec2 point, Direction direction);
    static void SetSlideDirection(Object& slidePoint, Direction direction);
    static void RemoveSlidePoint(Object& slidePoint);

    /// Lets the piece on every slide point look for a gap. Each of these two does nothing while it is running.
    Routine StartSlideProbabilities();
    Routine MoveMarksOnPlatform();

private:
    void CreateGround() const;
    void CreateSlidePoints();
    Object& AddSlidePoint(Object& parent, Vec2 position) const;

    std::vector<Ref<Object>> cells;
    Template groundTemplate;
    Template slidePointTemplate;
    MarkCollection* markCollection = nullptr;
};

} // namespace purrlark

#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "data/level/MarkConfigData.h"
#include "data/level/MarkTypePair.h"
#include "data/types/LevelMechanicType.h"
#include "gameplay/bar/Order.h"

namespace purrlark {

/// A level file. Reading one checks it, and throws a DataError that names the level and the field.
///
/// The board is numbered twice, both times from the top left and row by row. Position numbers count the holes, and
/// only the list of holes uses them; every other list holds cell numbers, which skip the holes.
struct LevelSettings {
    /// Plain, corner and inner-corner platforms, each heading right, left, up and down.
    using PlatformLists = std::array<std::vector<int>, 12>;

    /// From the first to the last centre of a row of nine, in world units.
    float areaWidth = 4.6f;
    /// The height of the top row of nine.
    float firstRowY = 1.27f;
    /// The positions in each row.
    std::vector<int> rowsCount = std::vector<int>(9, 9);
    /// The holes.
    std::vector<int> exceptCellIndexes;
    /// Besides the top row.
    std::vector<int> spawnPointCellIndexes;
    std::vector<MarkTypePair> customTypeMarkIndexes;

    std::vector<int> wallRightIndexes;
    std::vector<int> wallDownIndexes;
    std::vector<int> portalRightIndexes;
    std::vector<int> portalLeftIndexes;
    std::vector<int> platformRightIndexes;
    std::vector<int> platformLeftIndexes;
    std::vector<int> platformUpIndexes;
    std::vector<int> platformDownIndexes;
    std::vector<int> platformRightCornerIndexes;
    std::vector<int> platformLeftCornerIndexes;
    std::vector<int> platformUpCornerIndexes;
    std::vector<int> platformDownCornerIndexes;
    std::vector<int> platformRightICornerIndexes;
    std::vector<int> platformLeftICornerIndexes;
    std::vector<int> platformUpICornerIndexes;
    std::vector<int> platformDownICornerIndexes;

    int visitorsOnTableCount = 3;
    int DefaultNumSteps = 30;
    bool timeMode = false;
    /// In seconds.
    int DefaultTime = 30;
    /// The scores for one, two and three stars.
    std::array<int, 3> starsCost{500, 1000, 1500};
    std::vector<MarkConfigData> usingMarks;
    /// Keeps recorded test results of different designs apart.
    int version = 1;
    std::vector<int> exceptBoss;
    std::vector<int> exceptVisitors;
    int tutorialIndex = -1; ///< Unused.
    /// Negative for none.
    int interactiveTutorialIndex = -1;
    /// All the orders' lines, one order after another.
    std::vector<OrderPair> orderPairs;

    bool operator==(const LevelSettings&) const = default;
    void Fields(Archive& archive);

    std::vector<Order> GetOrders() const;

    // The first order line decides the kind of level.
    bool IsBoss() const { return orderPairs.at(0).isBoss; }
    bool IsBusinessCat() const { return orderPairs.at(0).isBusinessCat; }
    bool IsHoneyCat() const { return orderPairs.at(0).isHoneyCat(); }
    bool IsBirthday() const { return orderPairs.at(0).isCakeOrder(); }
    bool IsWaffles() const { return orderPairs.at(0).isWafflesOrder(); }

    std::vector<SimpleMarkType> GetStartFilteredSimpleTypeList() const;
    std::vector<SimpleMarkType> GetProcessFilteredSimpleTypeList() const;
    std::array<int, SimpleMarkTypeCount> GetProbabilityModifiers() const;
    std::array<bool, SimpleMarkTypeCount> GetIceList() const;

    PlatformLists GetPlatformIndexes() const;
    void SetPlatformIndexes(const PlatformLists& lists);
    int GetMarksCount() const;

    /// Throws std::out_of_range for anything but a single mechanic.
    bool ScanForMechanic(LevelMechanicType levelMechanicType) const;
    bool ScanForSubMarksMechanics() const;
    float GetMechanicsCount() const;
    bool HasPlatforms() const;
    bool HasPortals() const { return !portalLeftIndexes.empty() || !portalRightIndexes.empty(); }
    bool HasWalls() const { return !wallDownIndexes.empty() || !wallRightIndexes.empty(); }

    template <class Predicate>
    bool ScanCustomMarks(Predicate predicate) const {
        return std::ranges::any_of(customTypeMarkIndexes, predicate);
    }

    template <class Predicate>
    bool ScanUsingMarks(Predicate predicate) const {
        return std::ranges::any_of(usingMarks, predicate);
    }
};

} // namespace purrlark

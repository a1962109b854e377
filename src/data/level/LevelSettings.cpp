/*
 * Reads and checks a level, and answers questions about what it contains. Fields hands the members
 * to the archive with their ranges, then checks what a single range cannot express: star scores
 * that rise and, when reading, fixed pieces that fit the real cell count and order lines that
 * group properly. The getters work out their results from the plain lists at each call and cache
 * nothing, so a change to a list shows in the next call.
 */
#include "data/level/LevelSettings.h"

#include <fmt/core.h>
#include <numeric>
#include <set>
#include <stdexcept>

namespace purrlark {
namespace {

// The order matters: list indexes used outside stand for places in this table, and LevelCheck
// derives a heading from them. The number of entries must match PlatformLists, because
// GetPlatformIndexes writes one list for each entry.
constexpr std::array PlatformMembers{
    &LevelSettings::platformRightIndexes,        &LevelSettings::platformLeftIndexes,
    &LevelSettings::platformUpIndexes,           &LevelSettings::platformDownIndexes,
    &LevelSettings::platformRightCornerIndexes,  &LevelSettings::platformLeftCornerIndexes,
    &LevelSettings::platformUpCornerIndexes,     &LevelSettings::platformDownCornerIndexes,
    &LevelSettings::platformRightICornerIndexes, &LevelSettings::platformLeftICornerIndexes,
    &LevelSettings::platformUpICornerIndexes,    &LevelSettings::platformDownICornerIndexes,
};

// Keeps the order of the marks, and a type listed twice stays twice in the result.
std::vector<SimpleMarkType> TypesExcept(const std::vector<MarkConfigData>& marks, MarkSpawnType excluded) {
    std::vector<SimpleMarkType> types;
    for (const MarkConfigData& mark : marks) {
        if (mark.spawnType != excluded) {
            types.push_back(mark.type);
        }
    }
    return types;
}

/// What the board builder will make, whatever is repeated or out of place in the list of holes.
int CountCells(const LevelSettings& level, const Archive& archive) {
    constexpr int LongestSide = 9;
    archive.Require(!level.rowsCount.empty() && level.rowsCount.size() <= LongestSide, "rowsCount",
                    "a board has one to nine rows");
    int positions = 0;
    for (std::size_t row = 0; row < level.rowsCount.size(); ++row) {
        archive.Require(level.rowsCount[row] >= 0 && level.rowsCount[row] <= LongestSide,
                        fmt::format("rowsCount[{}]", row), "a row has up to nine positions");
        positions = SaturatingAdd(positions, level.rowsCount[row]);
    }
    // The set drops repeats, and the two bounds leave out holes that are off the board, so each
    // missing cell is taken off once. With 81 positions and the holes 3, 3 and 90, the result is
    // 80.
    const std::set<int> holes(level.exceptCellIndexes.begin(), level.exceptCellIndexes.end());
    return positions - static_cast<int>(std::distance(holes.lower_bound(0), holes.lower_bound(positions)));
}

void CheckFixedPieces(const LevelSettings& level, const Archive& archive) {
    const int cellCount = CountCells(level, archive);
    for (std::size_t i = 0; i < level.customTypeMarkIndexes.size(); ++i) {
        const MarkTypePair& line = level.customTypeMarkIndexes[i];
        const auto field = [i](std::string_view name) { return fmt::format("customTypeMarkIndexes[{}].{}", i, name); };
        // Types are allowed with a minus sign, which ScanForMechanic takes to mean that the type
        // is laid, so the range is checked on both sides of zero.
        if (line.Type <= -SimpleMarkTypeCount || line.Type >= SimpleMarkTypeCount) {
            archive.Fail(field("Type"), fmt::format("{} is out of range", line.Type));
        }
        if (line.Index < 0 || line.Index >= cellCount) {
            archive.Fail(field("Index"), fmt::format("{} is not one of the {} cells", line.Index, cellCount));
        }
        // The length is compared with the cells left from Index on instead of being added to
        // Index, so a huge length cannot overflow the sum. With 79 cells and an Index of 77, two
        // cells still fit.
        if (line.CellCount() > cellCount - line.Index) {
            archive.Fail(field("Length"), fmt::format("runs past the last of the {} cells", cellCount));
        }
    }
}

// A Length of zero or less counts as one line, so the loops that step by this result always move
// on.
std::size_t LineCount(const OrderPair& head) {
    return std::max(head.Length, 1);
}

void CheckOrders(const std::vector<OrderPair>& lines, const Archive& archive) {
    if (lines.empty()) {
        archive.Fail("orderPairs", "a level needs at least one order line");
    }
    for (std::size_t head = 0; head < lines.size(); head += LineCount(lines[head])) {
        if (head + LineCount(lines[head]) > lines.size()) {
            archive.Fail(fmt::format("orderPairs[{}].Length", head), "runs past the last order line");
        }
    }
}

} // namespace

void LevelSettings::Fields(Archive& archive) {
    // The board is at most nine by nine; each list of cells is held to the board's own count by the check.
    constexpr int Cells = 81;
    PURRLARK_BOUNDED(archive, areaWidth, 2, 8);
    // Any higher, and a full board runs under the bar's table.
    PURRLARK_BOUNDED(archive, firstRowY, -5, 1.27);
    PURRLARK_BOUNDED(archive, rowsCount, 0, 9);
    PURRLARK_BOUNDED(archive, exceptCellIndexes, 0, Cells - 1);
    PURRLARK_BOUNDED(archive, spawnPointCellIndexes, 0, Cells - 1);
    // How far Index may go depends on the rows and the holes, so that limit is left to
    // CheckFixedPieces.
    archive.Field("customTypeMarkIndexes", customTypeMarkIndexes);
    PURRLARK_BOUNDED(archive, wallRightIndexes, 0, Cells - 1);
    PURRLARK_BOUNDED(archive, wallDownIndexes, 0, Cells - 1);
    PURRLARK_BOUNDED(archive, portalRightIndexes, 0, Cells - 1);
    PURRLARK_BOUNDED(archive, portalLeftIndexes, 0, Cells - 1);
    PURRLARK_BOUNDED(archive, platformRightIndexes, 0, Cells - 1);
    PURRLARK_BOUNDED(archive, platformLeftIndexes, 0, Cells - 1);
    PURRLARK_BOUNDED(archive, platformUpIndexes, 0, Cells - 1);
    PURRLARK_BOUNDED(archive, platformDownIndexes, 0, Cells - 1);
    PURRLARK_BOUNDED(archive, platformRightCornerIndexes, 0, Cells - 1);
    PURRLARK_BOUNDED(archive, platformLeftCornerIndexes, 0, Cells - 1);
    PURRLARK_BOUNDED(archive, platformUpCornerIndexes, 0, Cells - 1);
    PURRLARK_BOUNDED(archive, platformDownCornerIndexes, 0, Cells - 1);
    PURRLARK_BOUNDED(archive, platformRightICornerIndexes, 0, Cells - 1);
    PURRLARK_BOUNDED(archive, platformLeftICornerIndexes, 0, Cells - 1);
    PURRLARK_BOUNDED(archive, platformUpICornerIndexes, 0, Cells - 1);
    PURRLARK_BOUNDED(archive, platformDownICornerIndexes, 0, Cells - 1);
    // The bar seats three.
    PURRLARK_BOUNDED(archive, visitorsOnTableCount, 1, 3);
    // Final mode spends every move left, one special at a time.
    PURRLARK_BOUNDED(archive, DefaultNumSteps, 1, 99);
    archive.Field("timeMode", timeMode);
    PURRLARK_BOUNDED(archive, DefaultTime, 1, 600);
    PURRLARK_BOUNDED(archive, starsCost, 1, 10'000'000);
    archive.Field("usingMarks", usingMarks);
    PURRLARK_BOUNDED(archive, version, 0, 1'000'000);
    PURRLARK_BOUNDED(archive, exceptBoss, 0, 1000);
    PURRLARK_BOUNDED(archive, exceptVisitors, 0, 1000);
    PURRLARK_BOUNDED(archive, tutorialIndex, -1, 1000);
    PURRLARK_BOUNDED(archive, interactiveTutorialIndex, -1, 1000);
    archive.Field("orderPairs", orderPairs);
    const auto [one, two, three] = starsCost;
    // The comparison is strict, so 500, 1000, 1000 is refused. Unlike the two checks below, it is
    // not limited to reading.
    archive.Require(one < two && two < three, "starsCost", "must rise");
    // This has to come after all the fields: the cell count needs both the rows and the holes, and
    // the fixed pieces are measured against it.
    if (archive.IsReading()) {
        CheckFixedPieces(*this, archive);
        CheckOrders(orderPairs, archive);
    }
}

std::vector<Order> LevelSettings::GetOrders() const {
    std::vector<Order> orders;
    for (std::size_t first = 0; first < orderPairs.size(); first += LineCount(orderPairs[first])) {
        const OrderPair& head = orderPairs[first];
        // The reference holds until the next emplace_back, which may move the orders to new
        // storage.
        Order& order = orders.emplace_back(head);
        order.isBoss = head.isBoss;
        order.isInvertOrder = head.isInvert;
        order.isBusinessCat = head.isBusinessCat;
        order.isHoneyCat = head.isHoneyCat();
        order.isCakeOrder = head.isCakeOrder();
        order.isWaffleOrder = head.isWafflesOrder();
        for (std::size_t line = 1; line < LineCount(head); ++line) {
            // A level put together in code has not been through CheckOrders; for one whose last
            // group is too long, at() throws instead of reading past the end.
            order.Add(orderPairs.at(first + line));
        }
    }
    return orders;
}

// Only InProcess marks are left out, so a mark tied to neither phase is in this list and in the
// one for play.
std::vector<SimpleMarkType> LevelSettings::GetStartFilteredSimpleTypeList() const {
    return TypesExcept(usingMarks, MarkSpawnType::InProcess);
}

std::vector<SimpleMarkType> LevelSettings::GetProcessFilteredSimpleTypeList() const {
    return TypesExcept(usingMarks, MarkSpawnType::OnStart);
}

// Indexed by mark type. A type that usingMarks does not list keeps the normal weight, and one
// listed twice takes the weight of its last entry.
std::array<int, SimpleMarkTypeCount> LevelSettings::GetProbabilityModifiers() const {
    std::array<int, SimpleMarkTypeCount> weights;
    weights.fill(MarkConfigData::NormalWeight);
    for (const MarkConfigData& mark : usingMarks) {
        weights.at(ToIndex(mark.type)) = mark.probabilityModifier;
    }
    return weights;
}

// Indexed by mark type as well; a type that is not listed counts as free of ice.
std::array<bool, SimpleMarkTypeCount> LevelSettings::GetIceList() const {
    std::array<bool, SimpleMarkTypeCount> isIced{};
    for (const MarkConfigData& mark : usingMarks) {
        isIced.at(ToIndex(mark.type)) = mark.inIce;
    }
    return isIced;
}

// Copies the lists in the order of PlatformMembers, so a caller can change one and pass the whole
// array to SetPlatformIndexes.
LevelSettings::PlatformLists LevelSettings::GetPlatformIndexes() const {
    PlatformLists lists;
    std::ranges::transform(PlatformMembers, lists.begin(), [this](auto member) { return this->*member; });
    return lists;
}

// Replaces every platform list, so an empty entry clears its member.
void LevelSettings::SetPlatformIndexes(const PlatformLists& lists) {
    for (std::size_t i = 0; i < lists.size(); ++i) {
        this->*PlatformMembers[i] = lists[i];
    }
}

// Each entry in the list of holes takes one off, so the holes must be distinct and on the board
// for this to agree with CountCells. Nine rows of nine with holes at 3 and 40 give 79.
int LevelSettings::GetMarksCount() const {
    return std::accumulate(rowsCount.begin(), rowsCount.end(), 0, SaturatingAdd) -
           static_cast<int>(exceptCellIndexes.size());
}

// Searches the fixed lines, the marks in use or the cell lists, depending on the mechanic. In the
// fixed lines the sign matters: `lays` accepts only the negative type, while `uses` accepts the
// positive one or an entry in usingMarks. Honey therefore needs a negative line, but Yogurt is
// found in any of the three ways.
bool LevelSettings::ScanForMechanic(LevelMechanicType levelMechanicType) const {
    const auto hasLine = [this](int type) {
        return ScanCustomMarks([type](const MarkTypePair& line) { return line.Type == type; });
    };
    const auto lays = [&](SimpleMarkType type) { return hasLine(-ToIndex(type)); };
    const auto uses = [&](SimpleMarkType type) {
        return hasLine(ToIndex(type)) ||
               ScanUsingMarks([type](const MarkConfigData& mark) { return mark.type == type; });
    };

    switch (levelMechanicType) {
    case LevelMechanicType::Waffle: return lays(SimpleMarkType::Waffle);
    case LevelMechanicType::Honey: return lays(SimpleMarkType::Honey);
    case LevelMechanicType::Yogurt: return lays(SimpleMarkType::Yogurt) || uses(SimpleMarkType::Yogurt);
    // Counts only as a fixed piece; an entry in usingMarks is not enough.
    case LevelMechanicType::Fodder: return hasLine(ToIndex(SimpleMarkType::Fodder));
    case LevelMechanicType::Cake: return uses(SimpleMarkType::Cake);
    case LevelMechanicType::Ice:
        // One iced fixed line is enough, and so is one type in use that comes in ice.
        return ScanCustomMarks(&MarkTypePair::isBreakable) || ScanUsingMarks(&MarkConfigData::inIce);
    case LevelMechanicType::Bubble: return ScanCustomMarks(&MarkTypePair::isBubbled);
    case LevelMechanicType::Platform: return HasPlatforms();
    case LevelMechanicType::Portal: return HasPortals();
    case LevelMechanicType::TimeMark: return uses(SimpleMarkType::TimeMark);
    case LevelMechanicType::LightBox: return uses(SimpleMarkType::LightBox);
    case LevelMechanicType::WoodBox: return uses(SimpleMarkType::Box);
    case LevelMechanicType::Chain: return ScanCustomMarks(&MarkTypePair::isChained);
    case LevelMechanicType::Wall: return HasWalls();
    }
    // A combination of flags matches no case and ends up here. Having no default label also lets a
    // compiler warn about a mechanic that was added without a case.
    throw std::out_of_range(fmt::format("levelMechanicType: {} is not a single mechanic", ToIndex(levelMechanicType)));
}

// Yogurt counts here even when it is only a piece in usingMarks, because the test is the same as
// for the mechanic itself.
bool LevelSettings::ScanForSubMarksMechanics() const {
    return ScanForMechanic(LevelMechanicType::Waffle) || ScanForMechanic(LevelMechanicType::Honey) ||
           ScanForMechanic(LevelMechanicType::Yogurt);
}

// Each mechanic adds one, however often it occurs: walls, portals and ice on twenty cells make 3.
// The values gone through must be single flags, since ScanForMechanic throws for others.
float LevelSettings::GetMechanicsCount() const {
    const auto isUsed = [this](LevelMechanicType mechanic) { return ScanForMechanic(mechanic); };
    return static_cast<float>(std::ranges::count_if(FlagValues<LevelMechanicType>(), isUsed));
}

bool LevelSettings::HasPlatforms() const {
    // Uses the same table as the getter and the setter, so a list added there is counted here too.
    return std::ranges::any_of(PlatformMembers, [this](auto member) { return !(this->*member).empty(); });
}

} // namespace purrlark

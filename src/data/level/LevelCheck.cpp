/*
 * Inspects a level and reports each problem to the fault callback, carrying on afterwards so that
 * one run can report several. CheckLevel makes a short-lived LevelCheck, whose Run looks at the
 * shape, then the pieces, then the orders. The shape check ends with the routes of portals and
 * platforms, which are followed over cell places rebuilt from the row lengths and the holes.
 */
#include "data/level/LevelCheck.h"

#include <fmt/core.h>

#include <map>
#include <numeric>
#include <set>

#include "board/Direction.h"
#include "data/utilities/ListExtensions.h"

namespace purrlark {
namespace {

// Holds references to the level and the callback, so it must not outlive the call that made it.
class LevelCheck {
public:
    LevelCheck(const LevelSettings& settings, const LevelFault& fault) : level(settings), fault(fault) {}

    void Run() {
        CheckShape();
        CheckPieces();
        CheckOrders();
    }

private:
    // Reports and returns, so the checks that follow still run on the faulty data and have to cope
    // with it.
    void Require(bool isSound, std::string_view field, std::string_view problem) const {
        if (!isSound) {
            fault(field, problem);
        }
    }

    // With a count of 81, the number 80 passes and 81 is reported. Repeats are reported once per
    // field, however many there are.
    void CheckNumbers(std::string_view field, const std::vector<int>& numbers, int count) {
        for (const int number : numbers) {
            Require(number >= 0 && number < count, field, fmt::format("{} is not on the board", number));
        }
        Require(std::set(numbers.begin(), numbers.end()).size() == numbers.size(), field, "a number occurs twice");
    }

    void CheckShape() {
        const std::vector<int>& rows = level.rowsCount;
        // Holes are position numbers, so their limit is the sum of the rows; the lists below hold
        // cell numbers. Nine rows of nine with two holes allow holes from 0 to 80, but cells only
        // from 0 to 78.
        CheckNumbers("exceptCellIndexes", level.exceptCellIndexes,
                     std::accumulate(rows.begin(), rows.end(), 0, SaturatingAdd));

        const int cells = level.GetMarksCount();
        CheckNumbers("spawnPointCellIndexes", level.spawnPointCellIndexes, cells);
        CheckNumbers("wallRightIndexes", level.wallRightIndexes, cells);
        CheckNumbers("wallDownIndexes", level.wallDownIndexes, cells);
        CheckNumbers("portalRightIndexes", level.portalRightIndexes, cells);
        CheckNumbers("portalLeftIndexes", level.portalLeftIndexes, cells);

        // The lists are joined before the check, so a cell that appears under two headings counts
        // as a repeat.
        std::vector<int> platforms;
        for (const std::vector<int>& list : level.GetPlatformIndexes()) {
            platforms.insert(platforms.end(), list.begin(), list.end());
        }
        CheckNumbers("platform*Indexes", platforms, cells);

        // Rows of 9 and 7 line up, while rows of 9 and 8 would sit half a cell apart. Empty rows
        // are exempt, since they have nothing to line up.
        Require(std::ranges::all_of(
                    rows, [&](int length) { return length == 0 || length % 2 == std::ranges::max(rows) % 2; }),
                "rowsCount", "rows are centred, so odd and even ones do not line up");
        CheckRoutes();
    }

    /// By cell number, in cells from the middle of the top row.
    std::vector<Vec2> CellPlaces() const {
        std::vector<Vec2> places;
        int position = 0;
        float y = 0;
        for (const int length : level.rowsCount) {
            for (int column = 0; column < length; ++column) {
                // The position advances over holes too, but only real cells are added, so an index
                // into the result is a cell number.
                if (!Contains(level.exceptCellIndexes, position++)) {
                    // A row of three gives -1, 0 and 1, and a row of two gives -0.5 and 0.5.
                    // Floats hold such halves exactly, which lets CheckRoutes find a neighbour by
                    // plain equality.
                    places.push_back({static_cast<float>(2 * column - length + 1) / 2, y});
                }
            }
            --y;
        }
        return places;
    }

    /// Every portal must lead somewhere, and every platform to another that nothing else feeds.
    void CheckRoutes() {
        const std::vector<Vec2> places = CellPlaces();
        // Cells out of range have been reported by now but still get here; a default place stands
        // in for them, so nothing is read past the end.
        const auto placeOf = [&](int cell) { return cell >= 0 && cell < std::ssize(places) ? places[cell] : Vec2{}; };

        std::map<std::pair<int, Direction>, int> exits;
        for (const int right : level.portalRightIndexes) {
            // Walks back to the nearest left portal: with left portals at 1 and 3, the right
            // portal at 5 pairs with 3. Cell numbers run on from row to row, so the rows are
            // compared afterwards.
            int left = right - 1;
            while (left >= 0 && right < std::ssize(places) && !Contains(level.portalLeftIndexes, left)) {
                --left;
            }
            if (left >= 0 && placeOf(left).y == placeOf(right).y) {
                // Both ends are entered, so a platform can cross in either direction.
                exits[{right, Direction::Right}] = left;
                exits[{left, Direction::Left}] = right;
            }
        }
        Require(exits.size() == level.portalRightIndexes.size() + level.portalLeftIndexes.size(), "portal*Indexes",
                "each right portal needs a left one of its own, further left in its row");

        std::multiset<int> sources;
        std::multiset<int> targets;
        const LevelSettings::PlatformLists lists = level.GetPlatformIndexes();
        for (std::size_t list = 0; list < lists.size(); ++list) {
            // The lists repeat one order of headings for each kind of platform, so the remainder
            // gives the heading. Direction must number its values in that same order.
            const auto heading = static_cast<Direction>(list % DirectionMethods::All().size());
            for (const int cell : lists[list]) {
                const auto exit = exits.find({cell, heading});
                const auto next = std::ranges::find(places, placeOf(cell) + DirectionMethods::ToVector(heading));
                sources.insert(cell);
                // A portal takes precedence over the neighbouring cell. If there is no neighbour,
                // the search ends at places.size(), which is no cell's number and so matches no
                // valid source.
                targets.insert(exit != exits.end() ? exit->second : static_cast<int>(next - places.begin()));
            }
        }
        // On a board of two by two, 0 going right, 1 down, 3 left and 2 up give the cells 0 to 3
        // as both sources and targets. Without the platform on 2, the targets 1, 2, 3 differ from
        // the sources 0, 1, 3.
        Require(sources == targets, "platform*Indexes", "platforms must form closed loops");
    }

    void CheckPieces() {
        // A mark tied to one phase counts for that phase alone: if all marks are InProcess, this
        // check fails and the next one passes.
        Require(!level.GetStartFilteredSimpleTypeList().empty(), "usingMarks", "nothing is dealt at the start");
        Require(!level.GetProcessFilteredSimpleTypeList().empty(), "usingMarks", "nothing drops in during play");
    }

    void CheckOrders() {
        for (std::size_t i = 0; i < level.orderPairs.size(); ++i) {
            const OrderPair& line = level.orderPairs[i];
            Require(CanYield(line.Type), fmt::format("orderPairs[{}].Type", i),
                    fmt::format("the board never has {}", EnumName(line.Type)));
        }
    }

    bool CanYield(SimpleMarkType type) const {
        // Fixed lines hold a type with either sign, so the absolute value is compared.
        const auto places = [type](const MarkTypePair& line) { return std::abs(line.Type) == ToIndex(type); };
        return type == SimpleMarkType::Special || FindBy(level.usingMarks, type, &MarkConfigData::type) != nullptr ||
               level.ScanCustomMarks(places);
    }

    const LevelSettings& level;
    const LevelFault& fault;
};

} // namespace

void CheckLevel(const LevelSettings& level, const LevelFault& fault) {
    LevelCheck(level, fault).Run();
}

} // namespace purrlark

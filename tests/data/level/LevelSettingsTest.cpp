/*
 * Feeds level JSON through the parser and checks what comes out: lines grouped into orders,
 * mechanics, type lists, and the error for bad input. The tests go through Parse, either directly
 * or by WithAnOrder, which adds the order line a level cannot do without. They share no state, so
 * each stands on its own text.
 */
#include <gmock/gmock.h>

#include "data/level/LevelSettings.h"

namespace purrlark {
namespace {

using enum SimpleMarkType;

// The second argument is the source name that error messages start with, as the invalid cases
// expect.
LevelSettings Parse(const std::string& text) {
    return FromJson<LevelSettings>(text, "Level_7.json");
}

// Takes one or more fields without a trailing comma. An empty string would leave a leading comma,
// which is no valid JSON.
LevelSettings WithAnOrder(const std::string& fields) {
    return Parse("{" + fields + R"(, "orderPairs": [{"Count": 1}]})");
}

TEST(LevelSettings, GroupsLinesIntoOrdersAndSurvivesARoundTrip) {
    const LevelSettings level = Parse(R"({"firstRowY": 1.1, "platformUpICornerIndexes": [4], "orderPairs": [
        {"Type": 3, "Count": 10, "Length": 3, "isBoss": true}, {"Type": 4, "Count": 5, "Length": 9}, {"Type": 3, "Count": 1},
        {"Type": 10, "Count": 7, "Length": 0}]})");
    // The first line's Length 3 takes in lines one to three, whose types 3, 4 and 3 give two
    // distinct ones. The Length 9 inside that group starts nothing, and the line with Length 0
    // forms the second order.
    const std::vector<Order> orders = level.GetOrders();
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_THAT(orders[0].GetTypes(), testing::ElementsAre(Raspberry, Meat));
    EXPECT_EQ(orders[0].GetFirstValue(), 10);
    EXPECT_TRUE(orders[0].isBoss && !orders[1].isBoss && orders[1].isHoneyCat);
    EXPECT_EQ(level.GetPlatformIndexes()[10], std::vector{4});
    EXPECT_EQ(Parse(ToJson(level)), level);
}

TEST(LevelSettings, AnInvalidFileNamesTheLevelAndTheField) {
    // Cases about other fields have no orderPairs either, yet must name their own field, so
    // missing orders have to be reported last.
    const std::pair<std::string, std::string> cases[] = {
        {R"({})", "orderPairs: "},
        {R"({"orderPairs": [{}, {"Length": 2}]})", "orderPairs[1].Length: "},
        {R"({"orderPairs": [{"Length": 2147483647}]})", "orderPairs[0].Length: "},
        {R"({"orderPairs": [{"Type": 17}]})", "orderPairs[0].Type: "},
        {R"({"usingMarks": [{"type": -1}]})", "usingMarks[0].type: "},
        {R"({"customTypeMarkIndexes": [{"Type": -17}]})", "customTypeMarkIndexes[0].Type: "},
        {R"({"customTypeMarkIndexes": [{"ExtraType": 14}]})", "customTypeMarkIndexes[0].ExtraType: "},
        {R"({"customTypeMarkIndexes": [{"Index": -1}]})", "customTypeMarkIndexes[0].Index: "},
        {R"({"exceptCellIndexes": [0], "customTypeMarkIndexes": [{"Index": 79, "Length": 2}]})",
         "customTypeMarkIndexes[0].Length: "},
        {R"({"starsCost": [1, 2]})", "starsCost: "},
        {R"({"starsCost": [3, 2, 1]})", "starsCost: "},
        {R"({"DefaultNumSteps": 1e9})", "DefaultNumSteps: "},
        {R"({"DefaultTime": 0})", "DefaultTime: "},
        {R"({"visitorsOnTableCount": 4})", "visitorsOnTableCount: "},
        {R"({"firstRowY": 2})", "firstRowY: "},
        {R"({"usingMarks": [{"probabilityModifier": -1}]})", "usingMarks[0].probabilityModifier: "},
        {R"({"orderPairs": [{"Count": 0}]})", "orderPairs[0].Count: "},
        {R"({"orderPairs": [{"Count": 10000}]})", "orderPairs[0].Count: "},
    };
    for (const auto& [text, field] : cases) {
        const auto parse = [&json = text] { Parse(json); };
        EXPECT_THAT(parse, testing::ThrowsMessage<DataError>(testing::StartsWith("Level_7.json: " + field))) << text;
    }
    // The same run of two from index 79 is too long once cell 0 is excluded, but fits when no cell
    // is.
    EXPECT_NO_THROW(WithAnOrder(R"("customTypeMarkIndexes": [{"Index": 79, "Length": 2}])"));
}

TEST(LevelSettings, FindsItsMechanicsAndItsTypes) {
    const LevelSettings level = WithAnOrder(R"("customTypeMarkIndexes": [{"Type": -6}, {"Type": 12, "isChained": true}],
        "usingMarks": [{"type": 9, "spawnType": 1}, {"type": 2, "probabilityModifier": 50, "spawnType": 2},
                       {"type": 2, "probabilityModifier": 80, "inIce": true}])");
    LevelMechanicType found{};
    for (const LevelMechanicType mechanic : FlagValues<LevelMechanicType>()) {
        found |= level.ScanForMechanic(mechanic) ? mechanic : LevelMechanicType{};
    }
    EXPECT_EQ(found, LevelMechanicType::Yogurt | LevelMechanicType::WoodBox | LevelMechanicType::Chain |
                         LevelMechanicType::Ice);
    // The scan takes one flag at a time, hence the loop above; a combination throws.
    EXPECT_THROW(level.ScanForMechanic(found), std::out_of_range);
    // spawnType 1 puts Waffle in the start list alone, 2 puts the first Fish in the process list
    // alone, and the last mark, which has no spawnType, goes into both. Repeats are kept.
    EXPECT_THAT(level.GetStartFilteredSimpleTypeList(), testing::ElementsAre(Waffle, Fish));
    EXPECT_THAT(level.GetProcessFilteredSimpleTypeList(), testing::ElementsAre(Fish, Fish));
    EXPECT_EQ(level.GetProbabilityModifiers()[ToIndex(Fish)], 80);
}

} // namespace
} // namespace purrlark

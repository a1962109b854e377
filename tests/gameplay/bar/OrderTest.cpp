/*
 * Feeds meals to a bar order and reads both sides afterwards: what is left of the meal and what
 * the order still wants. The order keeps its state between calls, so the steps of a test build on
 * each other. The last test holds the lines of a level file to their limits.
 */
#include <gmock/gmock.h>

#include "gameplay/bar/Order.h"

namespace purrlark {
namespace {

using enum SimpleMarkType;

/// What is left of the meal.
int Feed(Order& order, SimpleMarkType type, int count) {
    OrderPair meal(type, count);
    order.Fulfill(meal);
    return meal.Count;
}

TEST(Order, NeedsEachOfItsFoodsAndLeavesTheRest) {
    Order order(std::vector<OrderPair>{{Fish, 3}, {Milk, 2}});
    EXPECT_EQ(Feed(order, Meat, 4), 4);
    // Three of the five fish are wanted, so 2 come back; the finished line then gives way to the
    // milk at index 0.
    EXPECT_EQ(Feed(order, Fish, 5), 2);
    EXPECT_EQ(order[0], OrderPair(Milk, 2));
    EXPECT_EQ(order.GetFirstValue(), 2);
    EXPECT_EQ(Feed(order, Milk, 2), 0);
    EXPECT_TRUE(order.isCompleted());
}

TEST(Order, ABossCountsEveryFoodAgainstItsFirst) {
    Order order(std::vector<OrderPair>{{Raspberry, 10}, {Meat, 5}});
    order.isBoss = true;
    // Seven meat bring the ten raspberries down to 3; three of the next four finish them and one
    // comes back.
    EXPECT_EQ(Feed(order, Meat, 7), 0);
    EXPECT_EQ(order.GetFirstValue(), 3);
    EXPECT_EQ(Feed(order, Meat, 4), 1);
    EXPECT_TRUE(order.isCompleted());
}

TEST(OrderPair, ALineOfALevelFileMustWantSomeAndNoMoreThanABarCanCount) {
    const std::pair<std::string, std::string> lines[] = {
        {R"({"Type": 2, "Count": -5})", "Count"},
        {R"({"Type": 2, "Count": 10000})", "Count"},
        {R"({"Type": 2, "Count": 9, "Length": 17})", "Length"},
    };
    for (const auto& [text, field] : lines) {
        const auto read = [&json = text] { FromJson<OrderPair>(json, "Level_7.json"); };
        EXPECT_THAT(read, testing::ThrowsMessage<DataError>(testing::StartsWith("Level_7.json: " + field))) << text;
    }
    EXPECT_EQ(FromJson<OrderPair>(R"({"Type": 2, "Count": 9999, "Length": 16})", "Level_7.json").Count, 9999);
}

} // namespace
} // namespace purrlark

/*
 * Feeds the visitors at the bar, by direct calls or by breaking a box on the board, and checks how
 * food is shared among orders and when cats leave. Orders are set before the level opens, and
 * leaving cats are waited for before the next serving.
 */
#include "gameplay/bar/Bar.h"

#include <gmock/gmock.h>

#include "board/level/Level.h"
#include "engine/scene/Object.h"
#include "engine/storage/Preferences.h"
#include "support/SketchedLevelTest.h"

namespace purrlark {
namespace {

using enum SimpleMarkType;
using testing::ElementsAre;

class BarTest : public SketchedLevelTest {
protected:
    static Bar& bar() { return *level().bar; }

    void WaitForLeavers() {
        game().Until([] { return !bar().isAwaitingFlyingMeals(); }, "the cats to leave");
    }
};

TEST_F(BarTest, FoodGoesRoundTheTableAndANewcomerIsServedLast) {
    settings.orderPairs = {{Cheese, 4}, {Cheese, 5}, {Fish, 9}, {Cheese, 7}, {Milk, 5}};
    Open("");
    // The orders add up to 30. Four cheese fill the first and two go to the second; the milk order
    // is not at the table yet, so 24 remain and 6 / 30 = 0.2 is done.
    bar().FeedVisitors({{Cheese, 6}, {Milk, 5}});
    EXPECT_EQ(bar().GetOrderFoodLeftCount(), 24);
    EXPECT_FLOAT_EQ(bar().CalculateOrderCompletionValue(), 0.2f);

    WaitForLeavers();
    EXPECT_THAT(bar().GetOrderTypes(), ElementsAre(Cheese, Fish, Cheese));
    // The second order still lacks 3 and is filled first. The one left over goes to the newcomer,
    // whose 7 becomes 6.
    bar().FeedVisitors({{Cheese, 4}});
    EXPECT_TRUE(bar().Orders()[1]->isCompleted());
    EXPECT_EQ(bar().Orders()[3]->GetFirstValue(), 6);
    Run("until text 6");
    EXPECT_FALSE(bar().isCompleted());
}

TEST_F(BarTest, ABoxSendsItsMealOnlyWhenItBreaks) {
    settings.orderPairs = {{Box, 5}};
    Open("B");
    for (const bool breaks : {false, true}) {
        Boost(BonusType::Paw, {0, 0});
        // Checked before settling, while the meal would be in flight: the first paw only damages
        // the box, the second breaks it.
        EXPECT_EQ(Object::Find("FlyingMeal_0") != nullptr, breaks);
        Run("until settled");
    }
}

TEST_F(BarTest, EachBirthdayGroupLeavesOnce) {
    settings.visitorsOnTableCount = 1;
    settings.orderPairs = {{Cake, 1}, {Cake, 1}};
    Open("");
    for (const bool isLast : {false, true}) {
        bar().FeedVisitors({{Cake, 1}});
        WaitForLeavers();
        // Extra time in which a group leaving twice would show up.
        game().Wait(2);
        EXPECT_EQ(bar().isCompleted(), isLast);
    }
    // Two groups of three cats, each counted once.
    EXPECT_EQ(Preferences::GetInt("VisitorsFedCount"), 6);
}

} // namespace
} // namespace purrlark

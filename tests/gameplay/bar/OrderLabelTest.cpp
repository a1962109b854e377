#include "lab/State.h"
#include "support/GameTest.h"

namespace purrlark {
namespace {

using OrderLabelTest = GameTest;

// A big match sends unseen meals after the seen ones, and they land first.
TEST_F(OrderLabelTest, ShowsWhatIsLeftOnceTheMealsHaveLanded) {
    Run("level 1");
    for (int move = 0; move < 8; ++move) {
        Run("bot 1\nwait 1");
        const Json state = GameState();
        for (const Json& order : state["level"]["orders"]) {
            EXPECT_NE(std::ranges::count(state["texts"], Json(order["left"].dump())), 0) << order << state["texts"];
        }
    }
}

} // namespace
} // namespace purrlark

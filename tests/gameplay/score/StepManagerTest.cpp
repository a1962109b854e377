/*
 * Takes the static count of moves or seconds to its edges: the largest int, a clock started again
 * after running out, and zero.
 */
#include "gameplay/score/StepManager.h"

#include <limits>

#include "board/level/Level.h"
#include "support/SketchedLevelTest.h"

namespace purrlark {
namespace {

class StepManagerTest : public SketchedLevelTest {
protected:
    /// A clock that runs out with the board at rest.
    void RunOutOfTime() {
        settings.timeMode = true;
        settings.DefaultTime = 5;
        Open("");
        game().Until([] { return StepManager::TimerIsUp; }, "the clock");
    }
};

TEST_F(StepManagerTest, AddingToUnlimitedMovesDoesNotWrap) {
    Open("");
    StepManager::SetSteps(std::numeric_limits<int>::max());
    // Five more than the largest int would overflow into a negative count, which would read as no
    // moves left.
    StepManager::Increment(5);
    EXPECT_TRUE(StepManager::HasStepsOrSeconds());
}

TEST_F(StepManagerTest, TwoRestartsRunOneClock) {
    RunOutOfTime();
    StepManager::Increment(10);
    StepManager::Increment(10);
    EXPECT_FALSE(StepManager::StepsHasEnd());
    // Twice 10 s make 20, and one clock takes 5 of them; two would leave about 10.
    game().Wait(5.5);
    EXPECT_EQ(StepManager::StepsOrSecondsLeft(), 15);
}

TEST_F(StepManagerTest, FinalModeCannotTakeTheClockBelowZero) {
    RunOutOfTime();
    StepManager::Increment(3);
    StepManager::StopTimerIfTimeMode();
    Level::isFinished = true;
    // Four from three would give -1, so the count has to stop at 0.
    StepManager::Decrement(4);
    EXPECT_EQ(StepManager::StepsOrSecondsLeft(), 0);
    EXPECT_TRUE(StepManager::StepsHasEnd());
}

} // namespace
} // namespace purrlark

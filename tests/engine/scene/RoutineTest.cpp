/*
 * Starts routines and timers on one component, ticks a world by hand and compares the letters left
 * in a shared trace with the order expected. Write leaves a letter on either side of a wait and
 * Parent adds P once its child is over, so a missing letter shows a step that did not run. The
 * expected counts fit a tick of 1/60 s, which Time::scale multiplies for game time.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace purrlark {
namespace {

class RoutineTest : public testing::Test {
protected:
    void Tick(int count = 1) {
        while (count-- > 0) {
            world.Tick();
        }
    }

    template <class Wait>
    Routine Write(char before, Wait wait, char after) {
        trace += before;
        co_await wait;
        trace += after;
    }

    Routine Parent(Routine child) {
        co_await child;
        trace += 'P';
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("expected by the test");
    }

    Routine DestroyOwnObject() {
        runner.object().DestroyNow();
        trace += runner.object().name;
        co_await NextFrame();
        trace += "never";
    }

    World world;
    Component& runner = Object::Create("runner").Add<Component>();
    std::string trace;
};

TEST_F(RoutineTest, RunAtOnceAndResumeInStartOrder) {
    runner.StartRoutine(Write('a', Seconds(0.05f), 'A'));
    runner.StartRoutine(Write('b', RealSeconds(0.05f), 'B'));
    runner.StartRoutine(Write('c', NextFrame(), 'C'));
    EXPECT_EQ(trace, "abc");
    // Three ticks of 1/60 s make up the 0.05 s, while NextFrame is over at the first.
    Tick(2);
    EXPECT_EQ(trace, "abcC");
    Tick();
    EXPECT_EQ(trace, "abcCAB");
}

TEST_F(RoutineTest, OnlyGameTimeFollowsTheScale) {
    runner.StartRoutine(Write('a', Seconds(1), 'A'));
    runner.StartRoutine(Write('b', RealSeconds(1), 'B'));
    Time::scale = 0;
    Tick(60);
    EXPECT_EQ(trace, "abB");
    Time::scale = 3;
    // At triple speed one second takes 20 ticks, so 19 must not be enough.
    Tick(19);
    EXPECT_EQ(trace, "abB");
    Tick();
    EXPECT_EQ(trace, "abBA");
}

TEST_F(RoutineTest, WaitingForAnotherCostsNoExtraFrame) {
    runner.StartRoutine(Parent(Parent(Write('a', std::suspend_never(), 'A'))));
    EXPECT_EQ(trace, "aAPP");

    trace.clear();
    runner.StartRoutine(Parent(Parent(Write('a', NextFrame(), 'A'))));
    runner.StartRoutine(Write('c', runner.StartRoutine(Write('b', NextFrame(), 'B')), 'C'));
    Tick();
    EXPECT_EQ(trace, "abcAPPBC");
}

TEST_F(RoutineTest, DeactivationStopsChildrenAndReleasesWaiters) {
    auto& other = Object::Create("other").Add<Component>();
    const auto stopped = runner.StartRoutine(Parent(Write('a', NextFrame(), 'A')));
    other.StartRoutine(Write('b', stopped, 'B'));
    // Reactivation does not bring A or P back, yet b, which waits for the stopped routine, goes
    // on.
    runner.object().SetActive(false);
    runner.object().SetActive(true);
    Tick(2);
    EXPECT_EQ(trace, "abB");
}

TEST_F(RoutineTest, StoppedFromInsideFinishesItsStep) {
    EXPECT_FALSE(runner.StartRoutine(Parent(DestroyOwnObject())).IsRunning());
    Tick(2);
    EXPECT_EQ(trace, "runner");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsOwnRoutine) {
    const int errors = Log::ErrorCount();
    runner.StartRoutine(Parent(Fail()));
    Tick();
    // Parent carries on as if its child had returned; the exception shows only in the log.
    EXPECT_EQ(trace, "P");
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
}

TEST_F(RoutineTest, ATimerFiresAtMostOnceAfterEachPhysicsStep) {
    world.stepPhysics = [this] { trace += 's'; };
    runner.Repeat(0, 0.001f, [this] { trace += 't'; });
    runner.After(0.05f, [this] { runner.CancelTimers(); });
    runner.SetEnabled(false);
    Time::scale = 0;
    Tick();
    EXPECT_EQ(trace, "");
    Time::scale = 3;
    Tick(2);
    // Two ticks at triple speed take six steps. The timer fires once a step, though its 0.001 s
    // would fit in many times, until After cancels it at the third.
    EXPECT_EQ(trace, "stststsss");
}

} // namespace
} // namespace purrlark

/*
 * Runs animation clips by ticking a world and compares the frames at which their events fire, or
 * the active state and pose they leave behind. The fixture's callback records the frame number, so
 * an expected list pins down both how often and when an event ran. Nothing is drawn here.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace purrlark {
namespace {

class AnimatorTest : public testing::Test {
protected:
    void Tick(int count) {
        for (int i = 0; i < count; ++i) {
            world.Tick();
        }
    }

    Clip::Action Note() {
        return [this](Object&) { eventFrames.push_back(Time::Frame()); };
    }

    World world;
    Object& object = Object::Create("Thing");
    std::vector<std::int64_t> eventFrames;
};

TEST_F(AnimatorTest, EventsRunUndrawnThroughChainsAndLoops) {
    // Half a second is 30 ticks, so the loop begins at frame 30; its event comes 30 ticks in, at
    // 60, and then once per 60-tick turn.
    object.Add<Animator>(AnimatorController{Clip("Intro", 0.5f).Then("Loop"), Clip("Loop", 1).At(0.5f, Note()).Loop()});
    Tick(190);
    EXPECT_EQ(eventFrames, (std::vector<std::int64_t>{60, 120, 180}));
}

TEST_F(AnimatorTest, ATriggerCancelsEventsUnlessTheClipIsUninterrupted) {
    auto& animator = object.Add<Animator>(AnimatorController{Clip("Idle"), Clip("Hop", 0.5f).AtEnd(Note()),
                                                             Clip("Die", 0.5f).AtEnd(Note()).Uninterrupted()});
    animator.SetTrigger("Hop");
    Tick(10);
    animator.SetTrigger("Die");
    Tick(10);
    animator.SetTrigger("Hop");
    EXPECT_EQ(animator.CurrentClip(), "Die");
    Tick(100);
    // Die replaces Hop at frame 10, so Hop's event due at 30 is lost. Die runs to 40 although Hop
    // is triggered at 20; that trigger is kept, and Hop then runs from 40 to 70.
    EXPECT_EQ(eventFrames, (std::vector<std::int64_t>{40, 70}));
}

TEST_F(AnimatorTest, APooledEffectReplaysAndOnlyRealTimeRunsThroughAPause) {
    const AnimatorController clips{Clip("Play", 0.5f).MoveX(0, 100, Ease::Linear).AtEnd(Deactivate)};
    auto& animator = object.Add<Animator>(clips);
    Object& panel = Object::Create("Panel");
    panel.Add<Animator>(clips, Animator::Timing::Real);
    Time::scale = 0;
    // More than the 30 ticks the clip needs, yet at scale 0 only the panel, on real time, can
    // reach its end.
    Tick(40);
    EXPECT_FALSE(panel.IsActive());

    Time::scale = 1;
    for (int use = 0; use < 2; ++use) {
        object.SetActive(true);
        Tick(15);
        Animator::Poses poses;
        animator.AddPoses(poses);
        // After 15 of 30 ticks a linear move from 0 to 100 is at 50; the second use gets there
        // only if reactivation restarts the clip.
        EXPECT_NEAR(poses[&object].offset.x, 50, 0.01);
        Tick(15);
        EXPECT_FALSE(object.IsActive());
    }
}

} // namespace
} // namespace purrlark

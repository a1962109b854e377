/*
 * Builds stacks of boxes on solid ground, disturbs them and lets the simulation come to rest, then
 * checks positions, queries and the callbacks raised. The fixture is itself the contact listener
 * of the stacked bodies and counts what they report. Objects may be moved freely between ticks:
 * queries must see the move at once, while callbacks wait for a step. The last test does the same
 * for a hinged arm.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/HingedBody.h"
#include "engine/scene/World.h"

namespace purrlark {
namespace {

// Both the height of a box and the spacing of a stack, so neighbouring boxes touch without a gap.
constexpr float Row = 0.575f;
constexpr int BoxLayer = 1;
constexpr int SensorLayer = 2;
constexpr LayerMask Boxes = 1u << BoxLayer;

class PhysicsTest : public testing::Test, public ContactListener {
protected:
    PhysicsTest() {
        Physics::autoSimulation = true;
        // The world steps physics through this hook, so ticking it is what moves the bodies.
        world.stepPhysics = Physics::Step;
    }

    static Object& AddCollider(Vec2 position, int layer, Collider::Kind kind) {
        Object& object = Object::Create("Box");
        object.layer = layer;
        object.SetPosition(position);
        object.Add<Collider>(Vec2{0.56f, Row}, kind);
        return object;
    }

    /// From the bottom up, on ground of its own. The lowest rests at height 0.
    std::vector<Object*> AddStack(float x, int count) {
        // One row below zero, so the top of the ground meets the underside of a box centred at
        // height 0.
        AddCollider({x, -Row}, 0, Collider::Kind::Solid);
        std::vector<Object*> stack;
        for (int i = 0; i < count; ++i) {
            stack.push_back(&AddCollider({x, Row * static_cast<float>(i)}, BoxLayer, Collider::Kind::Solid));
            auto& body = stack.back()->Add<Body>();
            body.SetGravityScale(3);
            body.listener = this;
            body.sensedLayers = 1u << SensorLayer;
        }
        return stack;
    }

    void Settle() {
        // Stops after 600 ticks, so a stack that keeps jittering fails the check below and does
        // not loop on.
        for (int tick = 0; tick < 600 && !Physics::IsAtRest(); ++tick) {
            world.Tick();
        }
        ASSERT_TRUE(Physics::IsAtRest());
    }

    static void Exchange(Object& first, Object& second) {
        const Vec2 position = first.Position();
        first.SetPosition(second.Position());
        second.SetPosition(position);
    }

    void OnContact(Collider&) override { ++contacts; }
    void OnTriggerEnter(Collider&) override { ++entries; }

    World world;
    int contacts = 0;
    int entries = 0;
};

TEST_F(PhysicsTest, AStackThatRefillsThousandsOfTimesAlwaysRestsInPlace) {
    std::vector<Object*> stack = AddStack(0, 9);
    // The fixed seed makes a failing refill come up again on the next run.
    RandomSource random(7);
    for (int refill = 0; refill < 3000; ++refill) {
        const int count = random.Range(1, 6);
        for (int taken = 0; taken < count; ++taken) {
            // Picks among the boxes not yet taken in this refill, which are the first 9 - taken.
            const auto box = stack.begin() + random.Range(0, 9 - taken);
            (*box)->SetPosition({0, Row * static_cast<float>(9 + taken)});
            // Moves the taken box to the end, keeping the list in order from the bottom up. Taking
            // index 2 first puts that box last, and the next pick, from indices 0 to 7, cannot
            // choose it again.
            std::rotate(box, box + 1, stack.end());
        }
        Settle();
        for (int i = 0; i < 9; ++i) {
            // The tolerance stays the same over 3000 refills, so small errors must not pile up.
            ASSERT_NEAR(stack[i]->Position().y, Row * static_cast<float>(i), 2e-6f) << "refill " << refill;
            ASSERT_EQ(stack[i]->Position().x, 0);
        }
    }
}

TEST_F(PhysicsTest, ATrialSwapIsSeenByQueriesButRaisesNothing) {
    const auto left = AddStack(0, 3);
    const auto right = AddStack(Row, 3);
    // Spans heights from 1.9 to 2.9 rows, so it overlaps the right column's top box, centred at 2
    // rows, but not the one below.
    AddCollider({Row, 2.4f * Row}, SensorLayer, Collider::Kind::Trigger);
    Settle();
    // Settling the new stacks raises callbacks of its own, which must not be counted.
    contacts = entries = 0;

    Exchange(*left[2], *right[2]);
    // No tick has passed since the exchange, so the query must read current positions.
    EXPECT_EQ(&Physics::OverlapPoint({Row, 2 * Row}, Boxes)->object(), left[2]);
    Exchange(*left[2], *right[2]);
    Settle();
    EXPECT_EQ(contacts + entries, 0);

    Exchange(*left[2], *right[2]);
    Settle();
    EXPECT_EQ(contacts, 2);
    // This time the exchange lasts through a step, and the box from the left column enters the
    // sensor.
    EXPECT_EQ(entries, 1);
}

TEST_F(PhysicsTest, OnlyDynamicBodiesFallAndOnlyWhileTheSimulationRuns) {
    const auto stack = AddStack(0, 4);
    // The static box hangs at two rows and carries the top one, so of the boxes above the gap just
    // stack[1] can fall.
    stack[2]->Get<Body>()->SetType(BodyType::Static);
    Settle();

    Physics::autoSimulation = false;
    stack[0]->SetActive(false);
    world.Tick();
    EXPECT_EQ(stack[1]->Position().y, Row);

    Physics::autoSimulation = true;
    Settle();
    EXPECT_NEAR(stack[1]->Position().y, 0, 1e-6f);
    EXPECT_EQ(stack[3]->Position().y, 3 * Row);
}

TEST_F(PhysicsTest, AnAreaFindsEachColliderOnceInTheOrderOfWaking) {
    auto stack = AddStack(0, 3);
    // Makes the order by height differ from the order of creation; the list itself still holds the
    // latter.
    Exchange(*stack[0], *stack[2]);
    // A whole turn of the grid away, so in the same squares.
    AddCollider({16, 0}, BoxLayer, Collider::Kind::Solid);

    // The areas reach 5 and 15 to either side, and the extra box begins at 15.72, outside both.
    // The ground is on another layer.
    for (const float side : {10.0f, 30.0f}) {
        std::vector<Object*> found;
        for (const Collider* collider : Physics::OverlapBoxAll({}, {side, side}, Boxes)) {
            found.push_back(&collider->object());
        }
        EXPECT_EQ(found, stack);
    }
}

TEST_F(PhysicsTest, AHingeHoldsItsPinAndItsLimitAndGoesWithItsBody) {
    Object& arm = Object::Create("Arm");
    arm.SetPosition({0.5f, 0});
    arm.Add<HingedBody>().size = {1, 0.1f};
    auto& hinge = arm.Add<HingeJoint>();
    // The arm's centre is at x = 0.5, so this puts the pin at the world's origin, which is why the
    // pin's distance is later measured as a plain length.
    hinge.anchor = {-0.5f, 0};
    hinge.limits = {-30, 30};
    hinge.Connect();
    for (int tick = 0; tick < 120; ++tick) {
        world.Tick();
    }
    // Gravity swings the arm down until the lower limit stops it.
    EXPECT_NEAR(arm.Rotation(), -30, 2.5f);
    EXPECT_LT(arm.ToWorld().Point(hinge.anchor).Length(), 0.01f);

    arm.Destroy();
    // Nothing is compared after this; the steps just have to run without the destroyed arm and its
    // joint.
    world.Tick();
    world.Tick();
}

} // namespace
} // namespace purrlark

/*
 * Builds small trees of objects and checks when their callbacks run, when handles and listeners
 * let go, which scene is current and how a child's place follows its parent's. Probes write each
 * callback with their letter into a trace shared by the whole file, which SetUp empties before a
 * test. Much takes effect only in World::Tick, such as a scene load or Destroy, so the tests look
 * both before and after one.
 */
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include "engine/scene/Singleton.h"

namespace purrlark {
namespace {

std::string trace;

class Probe : public Component {
public:
    explicit Probe(char letter) : id(letter) {}

private:
    void Note(const char* what) const { trace += fmt::format("{}{} ", what, id); }
    void Wake() override { Note("wake"); }
    void OnEnable() override { Note("on"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note("destroy"); }

    char id;
};

class Keeper : public Singleton<Keeper> {
    void Wake() override { ClaimPersistent(); }
};

class WorldTest : public testing::Test {
protected:
    // Hands over the trace and empties it, so that an expectation covers just what happened since
    // the last one.
    static std::string Taken() { return std::exchange(trace, {}); }
    void SetUp() override { trace.clear(); }

    World world;
};

TEST_F(WorldTest, CallbacksRunInTheOrderAdded) {
    Scenes::Register("Scene", [] {
        Object& top = Object::Create("top");
        top.AddChild("child").Add<Probe>('A');
        top.Add<Probe>('B');
        Object& hidden = top.AddChild("hidden");
        hidden.Add<Probe>('C');
        hidden.SetActive(false);
    });
    Scenes::Load("Scene");
    world.Tick();
    // The child's probe was added first and so leads. C is silent because its object was hidden
    // before anything woke it.
    EXPECT_EQ(Taken(), "wakeA onA wakeB onB startA startB ");

    Object& top = *Object::Find("top");
    top.FindChild("hidden")->SetActive(true);
    top.Get<Probe>()->SetEnabled(false);
    EXPECT_EQ(Taken(), "wakeC onC offB ");

    top.Destroy();
    world.Tick();
    // Destroy waits for the end of the tick: C still starts, and A and C still update. B was
    // disabled earlier, so it has no second "off", but it is destroyed like the others.
    EXPECT_EQ(Taken(), "startC updateA updateC offA offC destroyA destroyB destroyC ");
}

TEST_F(WorldTest, HandlesAndListenersGoWithTheirTarget) {
    const Ref<Component> component = Object::Create("first").AddChild("child").Add<Component>();
    Event<int> event;
    event.Add(component, [](int) { trace += "dead "; });
    Object::Find("first")->Destroy();
    EXPECT_TRUE(component);
    world.Tick();

    // New objects of the same shape may take over the old places; the old handle and listener must
    // not take them for their target.
    Object::Create("reuses the slots").AddChild("child").Add<Component>();
    event.Raise(1);
    EXPECT_FALSE(component);
    EXPECT_THROW(component->Destroy(), std::logic_error);
    EXPECT_EQ(trace, "");
}

TEST_F(WorldTest, AnEventToleratesChangesDuringDispatch) {
    Event<> event;
    Object& first = Object::Create("first");
    Object& second = Object::Create("second");
    event.Add(&first, [&] {
        event.Remove(&first);
        event.Remove(&second);
        event.Add(nullptr, [] { trace += "late "; });
        trace += "first ";
    });
    event.Add(&second, [] { trace += "second "; });
    event.Raise();
    event.Raise();
    // A listener removed during a dispatch is skipped even if its turn was still to come, and one
    // added during it waits for the next Raise.
    EXPECT_EQ(trace, "first late ");
}

TEST_F(WorldTest, TheLastLoadWinsAndAHeldOneWaits) {
    for (const char* name : {"A", "B"}) {
        Scenes::Register(name, [name] { Object::Create(name).Add<Keeper>(); });
    }
    Scenes::Load("B");
    Scenes::Load("A");
    world.Tick();
    EXPECT_EQ(Scenes::CurrentName(), "A");

    const auto load = Scenes::LoadAsync("B");
    load->allowActivation = false;
    world.Tick();
    world.Tick();
    EXPECT_EQ(load->progress, SceneLoad::Ready);
    EXPECT_EQ(Scenes::CurrentName(), "A");

    load->allowActivation = true;
    world.Tick();
    EXPECT_EQ(Scenes::CurrentIndex(), 1);
    // The Keeper from A outlives its scene and stays the instance, so the one in B gives way: its
    // object remains, without the component.
    EXPECT_EQ(Keeper::instance->object().name, "A");
    EXPECT_EQ(Object::Find("B")->Get<Keeper>(), nullptr);
}

TEST_F(WorldTest, AChildFollowsItsParent) {
    Object& parent = Object::Create("parent");
    Object& child = parent.AddChild("child", {1, 0});
    parent.SetPosition({10, 10});
    parent.SetScale(2);
    parent.SetRotation(90);
    // The offset (1, 0) is doubled to (2, 0), then turned by 90 degrees to (0, 2). Going back,
    // (-2, 0) from the parent becomes (0, 1).
    EXPECT_LT(Distance(child.Position(), {10, 12}), 1e-5f);
    child.SetPosition({8, 10});
    EXPECT_LT(Distance(child.LocalPosition(), {0, 1}), 1e-5f);
}

} // namespace
} // namespace purrlark

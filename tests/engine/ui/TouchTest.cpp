/*
 * Plays queued touches, keys and text against a small canvas and checks what the interface makes
 * of them. Points are turned into screen pixels, queued in Input, and then played out by Tick,
 * which hands them to TouchRouter before the world moves. Buttons append their letter to one
 * shared string, so a test reads both which buttons were clicked and in what order. The last test
 * queues no input and checks only how anchored rectangles follow their parent.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/UiRect.h"

namespace purrlark {
namespace {

/// Points are design pixels from the middle of the screen, y up, as under a canvas.
class TouchTest : public testing::Test {
protected:
    // Input is static and outlives a test, so whatever an earlier one left queued has to go first.
    TouchTest() { Input::Reset(); }

    // Screen y runs downwards from the top, hence the minus: on a screen of 1920 by 1080 the point
    // (100, 50) becomes (1060, 490).
    static Vec2 OnScreen(Vec2 point) { return Camera::ScreenSize / 2 + Vec2{point.x, -point.y}; }

    static Object& AddBox(Object& parent, Vec2 position, Vec2 size) {
        Object& box = parent.AddChild("Box", position);
        box.Add<UiRect>(size);
        return box;
    }

    // Without a position the button covers -100 to 100 both ways around its parent's origin, so
    // several added to one parent lie exactly on top of one another.
    Button& AddButton(Object& parent, char name, Vec2 position = {}) {
        auto& button = AddBox(parent, position, {200, 200}).Add<Button>();
        button.onClick.Wire([this, name] { clicks += name; });
        return button;
    }

    /// A window 400 high onto ten buttons, '0' at the top.
    ScrollView& AddList() {
        Object& window = AddBox(canvas, {}, {400, 400});
        window.Add<RectClip>();
        auto& view = window.Add<ScrollView>();
        // The content starts with no height, its top edge on the window's top edge at y 200. With
        // the pivot at the top, fitsHeight makes it grow downwards as buttons are added, so '0'
        // begins at the window's top.
        view.content = UiRect::Of(AddBox(window, {0, 200}, {400, 0}));
        view.content->SetPivot(UiRect::Top);
        view.content->object().Add<LineLayout>(LineLayout::Axis::Column).fitsHeight = true;
        for (char name = '0'; name <= '9'; ++name) {
            AddButton(view.content->object(), name);
        }
        return view;
    }

    // The order matters: Advance brings in the queued input, Dispatch sends it to the objects, and
    // only then does the world tick with the result.
    void Tick(int count = 1) {
        for (; count > 0; --count) {
            Input::Advance();
            TouchRouter::Dispatch();
            world.Tick();
        }
    }

    // Ticks once for each queued event, here two and in Drag three; a new event in either needs
    // another tick.
    void Tap(Vec2 point) {
        Input::QueueTouchDown(OnScreen(point));
        Input::QueueTouchUp(OnScreen(point));
        Tick(2);
    }

    void Drag(Vec2 from, Vec2 to) {
        Input::QueueTouchDown(OnScreen(from));
        Input::QueueTouchMove(OnScreen(to));
        Input::QueueTouchUp(OnScreen(to));
        Tick(3);
    }

    // Members are built in the order of declaration, so the world must stay above the canvas that
    // is created in it.
    World world;
    Object& canvas = Canvas::Create("Canvas", 10);
    std::string clicks;
};

// The first tap finds 'b', added after 'a' on the higher canvas. With 'b' inactive it falls to
// 'a'. Once the group on the low canvas overrides sorting, its order of 99 beats the canvas's 10
// and 'c' gets the tap.
TEST_F(TouchTest, TheTouchGoesToWhatIsDrawnOnTop) {
    AddButton(canvas, 'a');
    Button& later = AddButton(canvas, 'b');
    Object& lowCanvas = Canvas::Create("Low", 5);
    RenderGroup& raised = AddButton(lowCanvas, 'c').object().Add<RenderGroup>(99);
    Tap({});
    later.object().SetActive(false);
    Tap({});
    raised.overridesSorting = true;
    Tap({});
    EXPECT_EQ(clicks, "bac");

    EXPECT_TRUE(TouchRouter::TouchBeganOnInterface());
    // 400 is well beyond the buttons' edge at 100, so this touch begins on nothing.
    Tap({400, 0});
    EXPECT_FALSE(TouchRouter::TouchBeganOnInterface());
}

TEST_F(TouchTest, WhatCannotBeClickedStillBlocks) {
    AddButton(canvas, 'a');
    Button& cover = AddButton(canvas, 'b');
    // A button that is not interactable, by its own flag or through its group, still swallows the
    // tap. Only blocksTouches = false lets it through to 'a' underneath.
    cover.interactable = false;
    Tap({});
    cover.interactable = true;
    TouchGroup& group = cover.object().Add<TouchGroup>();
    group.interactable = false;
    Tap({});
    EXPECT_EQ(clicks, "");

    group.blocksTouches = false;
    Tap({});
    EXPECT_EQ(clicks, "a");
}

TEST_F(TouchTest, NoClickUnlessTheFingerLiftsOnTheSameButton) {
    Button& button = AddButton(canvas, 'a');
    // One drag leaves the button before lifting and the other arrives from outside; 300 lies
    // beyond its half width of 100.
    Drag({}, {300, 0});
    Drag({300, 0}, {});

    Input::QueueTouchDown(OnScreen({}));
    // The cancel comes between press and lift, both on the button, so the lift that follows must
    // find no press to complete.
    Input::QueueTouchCancel();
    Input::QueueTouchUp(OnScreen({}));
    Tick(3);

    // The button is destroyed by its own handler in the middle of the dispatch, and the later lift
    // must cope with a target that is gone.
    button.onTouchDown.Add(nullptr, [&] { button.object().DestroyNow(); });
    Tap({});
    EXPECT_EQ(clicks, "");
}

TEST_F(TouchTest, ADragScrollsInsteadOfClickingAndGlidesToTheEnd) {
    ScrollView& view = AddList();
    // The window spans y 200 to -200. The tap at 100 hits '0'; the one at -300 falls where '2' is
    // laid out, but the RectClip keeps touches out as well as pixels.
    Tap({0, 100});
    Tap({0, -300});
    EXPECT_EQ(clicks, "0") << "the third button lies outside the window";

    // Dragging up by 300 moves the list on, and the speed left at the lift carries it to its end,
    // where VerticalPosition is 0. By then '9' fills the lower half of the window, under the tap
    // at -100.
    Drag({0, -150}, {0, 150});
    EXPECT_EQ(clicks, "0");
    Tick(300);
    EXPECT_NEAR(view.VerticalPosition(), 0, 1e-4);
    Tap({0, -100});
    EXPECT_EQ(clicks, "09");

    // A pinch moves the list too, with no finger on it: the position has to leave the 0 it had
    // come to rest at.
    Input::QueuePinch(1);
    Tick(300);
    EXPECT_GT(view.VerticalPosition(), 0.05f);
}

TEST_F(TouchTest, ASliderFollowsTheFingerPastItsEnd) {
    auto& slider = AddBox(canvas, {}, {400, 80}).Add<Slider>();
    slider.maxValue = 8;
    slider.wholeNumbers = true;
    // The slider spans -200 to 200, so -95 is 105 / 400 of the way: 0.2625 * 8 = 2.1, rounded to
    // 2.
    Tap({-95, 0});
    EXPECT_EQ(slider.Value(), 2);
    // The finger ends far to the right of the slider and above it, yet the slider keeps the touch
    // it began with and stops at its maximum.
    Drag({}, {500, 300});
    EXPECT_EQ(slider.Value(), 8);
}

TEST_F(TouchTest, AFieldEditsWholeCharactersWhileItHasTheKeyboard) {
    auto& field = AddBox(canvas, {}, {400, 80}).Add<InputField>();
    field.characterLimit = 4;
    // The tap gives the field the keyboard. Of six letters the limit keeps four, "коти", and
    // Backspace removes one whole two-byte letter. The tap at y 500 takes the keyboard away, so
    // "x" goes nowhere.
    Tap({});
    Input::QueueText("котики");
    Input::QueueKey(EditKey::Backspace);
    Tick();
    Tap({0, 500});
    Input::QueueText("x");
    Tick();
    EXPECT_EQ(field.Value(), "кот");
}

TEST_F(TouchTest, AnchoredChildrenFollowAResize) {
    UiRect& parent = UiRect::Of(AddBox(canvas, {}, {100, 100}));
    UiRect& inset = UiRect::Of(AddBox(parent.object(), {}, {}));
    UiRect& corner = UiRect::Of(AddBox(inset.object(), {}, {10, 10}));
    // Ten pixels off each side of 300 by 500 leave 280 by 480. The corner then sits at half of
    // that less 5: 280 / 2 - 5 = 135 and 480 / 2 - 5 = 235.
    inset.Stretch({10, 10, 10, 10});
    corner.Anchor(UiRect::TopRight, {-5, -5});
    parent.SetSize({300, 500});
    EXPECT_EQ(inset.Size(), (Vec2{280, 480}));
    EXPECT_EQ(corner.object().LocalPosition(), (Vec2{135, 235}));
}

} // namespace

} // namespace purrlark

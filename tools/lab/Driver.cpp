/*
 * Runs the game one tick at a time and feeds it touches, keys and waits as a player would give
 * them. Input goes through the window's events if there is a window, or else straight into the
 * Input queue, and takes effect when a later tick runs. The waits tick until a condition holds and
 * throw CommandFailure when it does not come true in time. Most actions first demand a game that
 * is neither minimised nor closed.
 */
#include "lab/Driver.h"

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/BackgroundSaves.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "lab/ScreenReader.h"
#include "scenes/GameScenes.h"

namespace purrlark {
namespace {

constexpr int DragSteps = 8;

// Rounds to the nearest tick, so a wait shorter than half a step gives none.
int TicksIn(double seconds) {
    return RoundToInt(seconds / Time::Step);
}

} // namespace

// temporaryData is filled while application is being initialised, so it must be declared before
// application in the class.
Driver::Driver(const LabOptions& options)
    : application(
          {options.dataDir.empty() ? temporaryData.emplace().Path() : options.dataDir, options.content, options.seed}) {
    // Set before Start(), so that the game starts at the simulated time rather than the machine's.
    Clock::Simulate(options.now);
    if (options.opensWindow) {
        window.emplace(application, "Purrlark", Sprite("ui/app_icon"));
    }
    BackgroundSaves::Start();
    RegisterGameScenes();
    application.Start();
}

void Driver::Tick(int count) {
    for (; count > 0; --count) {
        Step();
        // The tick just run may have made the game quit, so this is asked again before each
        // drawing. Without a window nothing is drawn here; Draw() does that on request.
        if (window && !application.HasQuit()) {
            window->Draw();
        }
    }
}

void Driver::Step() {
    if (window) {
        window->HandleEvents();
    }
    application.Tick();
}

void Driver::Draw() {
    window ? window->Draw() : application.DrawOffscreen();
}

void Driver::Launch() {
    // Does nothing once a frame has run, so a repeated call is harmless.
    if (Time::Frame() == 0) {
        Tick();
    }
}

void Driver::Wait(double seconds) {
    // A paused game gets no ticks: the clock jumps by the whole span at once.
    if (application.IsPaused()) {
        MoveClock(seconds);
    } else {
        Tick(TicksIn(seconds));
    }
}

void Driver::Until(const std::function<bool()>& condition, std::string_view what) {
    // The condition is checked before the first tick, so one that already holds costs no game
    // time. A limit of N ticks gives N + 1 checks, the last one after the final tick.
    for (int left = TicksIn(UntilSeconds); !condition(); --left) {
        if (left == 0) {
            throw CommandFailure(fmt::format("gave up waiting for {} after {} s; {}", what, UntilSeconds, Summary()));
        }
        // Fails at once when the game quits or is minimised during the wait, instead of running
        // out the limit.
        RequireAwake();
        Tick();
    }
}

void Driver::UntilScene(std::string_view name) {
    Until([name] { return Scenes::CurrentName() == name; }, fmt::format("the scene \"{}\"", name));
}

void Driver::UntilButton(std::string_view name) {
    Until([name] { return PressableButton(name) != nullptr; }, fmt::format("the button \"{}\"", name));
}

void Driver::UntilPanel(std::string_view name) {
    Until([name] { return IsPanelOpen(name); }, fmt::format("the panel \"{}\"", name));
}

void Driver::RequireAwake() {
    if (application.HasQuit() || application.IsPaused()) {
        throw CommandFailure(application.HasQuit() ? "the game has quit" : "the game is minimised");
    }
}

void Driver::Finger(Window::Mouse action, Vec2 point) {
    if (window) {
        window->Push(action, point);
    } else {
        using enum Window::Mouse;
        (action == Down ? Input::QueueTouchDown : action == Up ? Input::QueueTouchUp : Input::QueueTouchMove)(point);
    }
}

// Without a hold, both down and up are queued before the first of the two closing ticks. With one,
// the ticks of the hold run in between.
void Driver::Touch(Vec2 point, double heldSeconds) {
    RequireAwake();
    Finger(Window::Mouse::Down, point);
    if (heldSeconds > 0) {
        Wait(heldSeconds);
    }
    Finger(Window::Mouse::Up, point);
    Tick(2);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    RequireAwake();
    Finger(Window::Mouse::Down, from);
    Tick();
    // A tick follows each move, so the game sees the path and not just its ends: 80 pixels go by
    // in eight moves of 10. The cast matters, as whole-number division would give 0 until the last
    // step.
    for (int step = 1; step <= DragSteps; ++step) {
        Finger(Window::Mouse::Move, Lerp(from, to, static_cast<float>(step) / DragSteps));
        Tick();
    }
    Finger(Window::Mouse::Up, to);
    Tick();
}

// Does not wait for the button. Call UntilButton() first if it may still be on its way.
void Driver::Press(std::string_view name, double heldSeconds) {
    const Button* button = PressableButton(name);
    if (button == nullptr) {
        throw CommandFailure(fmt::format("the button \"{}\" {}; {}", name, WhyNotPressable(name), Summary()));
    }
    Touch(ToScreen(CentreOf(*button)), heldSeconds);
}

void Driver::Wheel(Vec2 point, float notches) {
    RequireAwake();
    // The pointer goes there first because the wheel event carries no point of its own.
    Finger(Window::Mouse::Move, point);
    window ? window->PushWheel(notches) : Input::QueuePinch(notches);
    Tick();
}

void Driver::Type(std::string text) {
    RequireAwake();
    window ? window->PushText(text) : Input::QueueText(std::move(text));
    Tick();
}

void Driver::Back() {
    RequireAwake();
    window ? window->PushBack() : Input::QueueBack();
    Tick();
}

void Driver::Minimise() {
    SetMinimised(true);
}

void Driver::Restore() {
    SetMinimised(false);
}

// The window's events are handled at once, so that the time which passes next is counted as minimised or not.
void Driver::SetMinimised(bool isMinimised) {
    if (window) {
        window->PushMinimised(isMinimised);
        window->HandleEvents();
    } else {
        isMinimised ? application.Pause() : application.Resume();
    }
}

// Flips y itself, so callers pass world points such as Cell::centre unchanged.
Vec2 Driver::ToScreen(Vec2 worldPoint) {
    return Camera::WorldToScreen({worldPoint.x, -worldPoint.y});
}

void Driver::Reveal(std::string_view name) {
    // Asks for an active button, not a pressable one as Press() does, and the tick at the end lets
    // the game run once with the view moved.
    const Button* button = ActiveButton(name);
    ScrollView* view = button != nullptr ? button->object().GetInParents<ScrollView>() : nullptr;
    if (view == nullptr) {
        throw CommandFailure(fmt::format("no scroll view holds a button \"{}\"", name));
    }
    view->CentreOn(CentreOf(*button));
    Tick();
}

void Driver::MoveClock(double seconds) {
    Clock::Simulate(Clock::UtcNow() + TimeSpan::FromSeconds(seconds));
}

} // namespace purrlark

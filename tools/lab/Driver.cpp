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

int TicksIn(double seconds) {
    return RoundToInt(seconds / Time::Step);
}

} // namespace

Driver::Driver(const LabOptions& options)
    : application(
          {options.dataDir.empty() ? temporaryData.emplace().Path() : options.dataDir, options.content, options.seed}) {
    Clock::Simulate(options.now);
    BackgroundSaves::Start();
    RegisterGameScenes();
    application.Start();
}

void Driver::Tick(int count) {
    for (; count > 0; --count) {
        application.Tick();
    }
}

void Driver::Launch() {
    if (Time::Frame() == 0) {
        Tick();
    }
}

void Driver::Wait(double seconds) {
    if (application.IsPaused()) {
        MoveClock(seconds);
    } else {
        Tick(TicksIn(seconds));
    }
}

void Driver::Until(const std::function<bool()>& condition, std::string_view what) {
    for (int left = TicksIn(UntilSeconds); !condition(); --left) {
        if (left == 0) {
            throw CommandFailure(fmt::format("gave up waiting for {} after {} s; {}", what, UntilSeconds, Summary()));
        }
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

void Driver::Touch(Vec2 point, double heldSeconds) {
    RequireAwake();
    Input::QueueTouchDown(point);
    if (heldSeconds > 0) {
        Wait(heldSeconds);
    }
    Input::QueueTouchUp(point);
    Tick(2);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    RequireAwake();
    Input::QueueTouchDown(from);
    Tick();
    for (int step = 1; step <= DragSteps; ++step) {
        Input::QueueTouchMove(Lerp(from, to, static_cast<float>(step) / DragSteps));
        Tick();
    }
    Input::QueueTouchUp(to);
    Tick();
}

void Driver::Press(std::string_view name, double heldSeconds) {
    const Button* button = PressableButton(name);
    if (button == nullptr) {
        throw CommandFailure(fmt::format("the button \"{}\" {}; {}", name, WhyNotPressable(name), Summary()));
    }
    Touch(ToScreen(CentreOf(*button)), heldSeconds);
}

void Driver::Wheel(Vec2 point, float notches) {
    RequireAwake();
    Input::QueueTouchMove(point);
    Input::QueuePinch(notches);
    Tick();
}

void Driver::Type(std::string text) {
    RequireAwake();
    Input::QueueText(std::move(text));
    Tick();
}

void Driver::Back() {
    RequireAwake();
    Input::QueueBack();
    Tick();
}

Vec2 Driver::ToScreen(Vec2 worldPoint) {
    return Camera::WorldToScreen({worldPoint.x, -worldPoint.y});
}

void Driver::Reveal(std::string_view name) {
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

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/app/FramePacer.h"
#include "engine/app/Window.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/storage/TemporaryFolder.h"

namespace purrlark {
namespace {

/// Works the real window from outside, as a player would. A step that has no effect hangs until the test times out.
class Player : public Component {
public:
    std::vector<Vec2> taps;
    std::vector<std::string> notices;

private:
    static void Do(std::string_view commands) {
        EXPECT_EQ(std::system(fmt::format("xdotool search --name '^Window test$' {} &", commands).c_str()), 0);
    }

    void Start() override { StartRoutine(Play()); }
    void OnApplicationPause(bool isPaused) override { notices.emplace_back(isPaused ? "paused" : "resumed"); }
    void OnApplicationQuit() override { notices.emplace_back("quit"); }

    Routine Play() {
        // 450 x 800 of picture, with a bar of 275 on either side.
        Do("windowmove 0 0 windowsize 1000 800");
        while (Screen::height != 800) {
            co_await NextFrame();
        }
        Do("mousemove --window %1 375 600 click 1");
        while (!Input::FirstTouch() || Input::FirstTouch()->phase != TouchPhase::Ended) {
            co_await NextFrame();
        }
        taps.push_back(Input::FirstTouch()->position);
        Do("windowunmap sleep 0.3 windowmap");
        while (notices.size() < 2) {
            co_await NextFrame();
        }
        // Arrives as the same event as a click on the window's close box.
        std::raise(SIGTERM);
    }
};

TEST(RealWindow, ResizesTakesAClickPausesAndCloses) {
    const TemporaryFolder saves;
    Application application({.dataDir = saves.Path()});
    Window window(application, "Window test", Sprite("ui/app_icon"));
    auto& player = Object::Create("Player").Add<Player>();
    window.Run();

    EXPECT_EQ(Screen::width, 450);
    ASSERT_EQ(player.taps.size(), 1u);
    EXPECT_LT(Distance(player.taps[0], {240, 1440}), 3);
    EXPECT_EQ(player.notices, (std::vector<std::string>{"paused", "resumed", "quit"}));
}

// The lab plays in the window by putting mouse events in its queue, which must reach the game where they were aimed.
TEST(RealWindow, APushedTouchArrivesWhereItWasAimed) {
    const TemporaryFolder saves;
    Application application({.dataDir = saves.Path()});
    Window window(application, "Window test", Sprite("ui/app_icon"));
    for (const Vec2 point : {Vec2{540, 960}, Vec2{3, 4}, Vec2{1077, 1916}, Vec2{200, 1500}}) {
        window.Push(Window::Mouse::Down, point);
        window.HandleEvents();
        application.Tick();
        ASSERT_TRUE(Input::FirstTouch());
        EXPECT_LT(Distance(Input::FirstTouch()->position, point), 3) << point.x << ", " << point.y;
        window.Push(Window::Mouse::Up, point);
        window.HandleEvents();
        application.Tick();
        application.Tick();
    }
}

TEST(FramePacer, KeepsSixtyTicksASecondAtAnyRateAndDropsAStall) {
    for (const int rate : {30, 59, 60, 144}) {
        FramePacer pacer;
        int ticks = 0;
        for (int frame = 0; frame < rate * 10; ++frame) {
            ticks += pacer.TicksFor(1.0 / rate);
        }
        EXPECT_NEAR(ticks, 600, 1) << rate;
        EXPECT_EQ(pacer.TicksFor(5), FramePacer::MostTicksAtOnce);
        EXPECT_EQ(pacer.TicksFor(0), 0);
    }
}

} // namespace
} // namespace purrlark

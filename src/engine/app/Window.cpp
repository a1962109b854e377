/*
 * Opens the player's window with SDL and ties it to the application: events become queued input,
 * real time becomes ticks, and ticks become frames. Run() repeats these steps in that order until
 * the application has quit. The Push functions put events into SDL's own queue, so they pass
 * through Handle() just as the system's do. Places are converted between window and design by way
 * of the painter, and Measure() keeps Screen in line with the window's present size.
 */
#include "engine/app/Window.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/FramePacer.h"
#include "engine/app/WindowPainter.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/backend/FrameDrawer.h"
#include "engine/render/backend/Sdl.h"
#include "engine/storage/Content.h"

namespace purrlark {
namespace {

using RealClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// Keeps SDL to the displays that the environment names. Left alone, it would fall back on a driver that shows nothing.
bool HasDisplay() {
    const bool hasX = SDL_getenv("DISPLAY") != nullptr;
    const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    // An SDL_VIDEODRIVER in the environment outranks this hint, which is why that variable alone
    // also counts as a display below.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11");
    return hasX || hasWayland || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}

struct Video {
    // The hints come before SDL_InitSubSystem(), since that is where the driver is chosen.
    Video() {
        // The click that brings the window to the front also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (!HasDisplay()) {
            throw std::runtime_error("cannot open a window: there is no display");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            ThrowSdlError("open a window");
        }
    }

    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

SdlPtr<SDL_Window> Open(const std::string& title) {
    constexpr float ShareOfDisplay = 0.9f;
    // These values stand if SDL cannot tell the display's size.
    SDL_Rect display{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &display);
    // The tighter side decides for both, which keeps the design's proportions. The limit of 1
    // keeps a large display from stretching the window beyond the design size.
    const float scale = std::min({ShareOfDisplay * static_cast<float>(display.w) / Camera::ScreenSize.x,
                                  ShareOfDisplay * static_cast<float>(display.h) / Camera::ScreenSize.y, 1.0f});
    const Vec2 size = Camera::ScreenSize * scale;
    auto window =
        Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                             RoundToInt(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
            "open a window");
    SDL_SetWindowMinimumSize(window.get(), 180, 320);
    return window;
}

void Paste() {
    // SDL hands over the memory of the text, which has to go back through SDL_free().
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text) {
        Input::QueueText(text.get());
    }
}

void HandleKeyDown(const SDL_Keysym& key) {
    if (key.sym == SDLK_BACKSPACE) {
        Input::QueueKey(EditKey::Backspace);
    } else if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) {
        Input::QueueKey(EditKey::Enter);
    } else if ((key.sym == SDLK_v || key.scancode == SDL_SCANCODE_V) && (key.mod & KMOD_CTRL) != 0) {
        // Matching the key's position as well as its symbol lets Ctrl+V work on a layout where
        // that key types another letter.
        Paste();
    }
}

} // namespace

struct Window::Parts {
    explicit Parts(const std::string& title) : window(Open(title)) {}

    // The order of these members counts: SDL must be running before the window opens, and the
    // painter and drawer build on what precedes them. Destruction runs the other way, so
    // SDL_Quit() comes last.
    Video video;
    SdlPtr<SDL_Window> window;
    std::unique_ptr<WindowPainter> painter = WindowPainter::For(*window);
    FrameDrawer drawer{*painter};
};

Window::Window(Application& game, const std::string& title, Sprite icon)
    : application(game), parts(std::make_unique<Parts>(title)) {
    // If the picture cannot be loaded, the window simply goes without this icon.
    if (const SdlPtr<SDL_Surface> picture{IMG_Load(Content::Locate("art/" + icon.Name() + ".png").c_str())}) {
        SDL_SetWindowIcon(parts->window.get(), picture.get());
    }
    SDL_ShowWindow(parts->window.get());
    Measure();
}

Window::~Window() = default;

void Window::Run() {
    FramePacer pacer;
    auto lastTime = RealClock::now();
    int undrawnTicks = 0;
    while (!application.HasQuit()) {
        SDL_Event event;
        // While paused this waits for an event instead of polling, so a minimised game neither
        // ticks nor keeps the processor busy. HasQuit() is asked before each wait, as closing a
        // paused window would otherwise leave the loop waiting for one more event.
        while (!application.HasQuit() &&
               (application.IsPaused() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) != 0) {
            Handle(event);
        }
        const auto now = RealClock::now();
        // A pause shows up here as one long gap, of which the pacer grants at most four ticks.
        for (int ticks = pacer.TicksFor(Duration(now - std::exchange(lastTime, now)).count()); ticks > 0; --ticks) {
            application.Tick();
            ++undrawnTicks;
        }
        // A frame is due once the ticks since the last one fill its share of time. With a target
        // of 30, one tick gives 0.5 and sleeps, while two give 1 and draw; 0.99 leaves room for
        // rounding.
        if (static_cast<float>(undrawnTicks * Screen::targetFrameRate) * Time::Step < 0.99f) {
            std::this_thread::sleep_until(now + Duration(pacer.SecondsToNextTick()));
        } else if (!application.HasQuit()) {
            undrawnTicks = 0;
            Draw();
        }
    }
}

void Window::Draw() {
    Measure();
    parts->drawer.Draw();
}

void Window::HandleEvents() {
    SDL_Event event;
    // Polls even while paused, so a caller with its own loop is not held up.
    while (!application.HasQuit() && SDL_PollEvent(&event) != 0) {
        Handle(event);
    }
}

void Window::Push(Mouse action, Vec2 point) {
    const SDL_Point pixel = ToWindow(point);
    const Uint32 id = SDL_GetWindowID(parts->window.get());
    SDL_Event event{};
    if (action == Mouse::Move) {
        event.motion = {.type = SDL_MOUSEMOTION, .windowID = id, .x = pixel.x, .y = pixel.y};
    } else {
        const Uint32 type = action == Mouse::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button = {
            .type = type, .windowID = id, .button = SDL_BUTTON_LEFT, .clicks = 1, .x = pixel.x, .y = pixel.y};
    }
    SDL_PushEvent(&event);
}

void Window::PushWheel(float notches) {
    SDL_Event event{};
    // Handle() reads preciseY, so parts of a notch survive the rounding of y.
    event.wheel = {.type = SDL_MOUSEWHEEL, .y = RoundToInt(notches), .preciseY = notches};
    SDL_PushEvent(&event);
}

void Window::PushText(const std::string& text) {
    SDL_Event event{};
    event.text.type = SDL_TEXTINPUT;
    // The system hands text over in pieces that fit the event.
    for (std::size_t start = 0; start < text.size();) {
        // One byte is left for the closing zero. If the cut would fall inside a UTF-8 character,
        // it moves back to that character's start: with 31 bytes to a piece, 30 plain letters and
        // a two-byte one are sent as 30 bytes and then 2.
        std::size_t length = std::min(text.size() - start, sizeof(event.text.text) - 1);
        while (start + length < text.size() && (static_cast<unsigned char>(text[start + length]) & 0xC0) == 0x80) {
            --length;
        }
        // The event is reused and copy() writes no closing zero, so a short piece would otherwise
        // end in the remains of a longer one.
        std::fill(std::begin(event.text.text), std::end(event.text.text), '\0');
        text.copy(event.text.text, length, start);
        SDL_PushEvent(&event);
        start += length;
    }
}

void Window::PushBack() {
    SDL_Event event{};
    // Handle() takes the release of Escape for Back, so holding the key down does not repeat it.
    event.key = {.type = SDL_KEYUP, .keysym = {.scancode = SDL_SCANCODE_ESCAPE, .sym = SDLK_ESCAPE}};
    SDL_PushEvent(&event);
}

void Window::PushMinimised(bool isMinimised) {
    SDL_Event event{};
    // This reports the change without making it: the real window keeps its state.
    event.window = {.type = SDL_WINDOWEVENT,
                    .windowID = SDL_GetWindowID(parts->window.get()),
                    .event = static_cast<Uint8>(isMinimised ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED)};
    SDL_PushEvent(&event);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
    // Quits at once and not at the end of a tick, so events must be handled outside of one.
    case SDL_QUIT: application.Quit(); break;
    case SDL_WINDOWEVENT: HandleWindow(event); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const auto queue = event.type == SDL_MOUSEBUTTONDOWN ? Input::QueueTouchDown : Input::QueueTouchUp;
            queue(ToDesign(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION: Input::QueueTouchMove(ToDesign(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: Input::QueuePinch(event.wheel.preciseY); break;
    case SDL_TEXTINPUT: Input::QueueText(event.text.text); break;
    case SDL_KEYDOWN: HandleKeyDown(event.key.keysym); break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE) {
            Input::QueueBack();
        }
        break;
    default: break;
    }
}

void Window::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: application.Pause(); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // Does nothing unless the application is paused, so the event from first showing the
        // window is harmless here.
        application.Resume();
        parts->painter->RepaintAll();
        break;
    // The button may be released over another window, and that release might not arrive here.
    case SDL_WINDOWEVENT_FOCUS_LOST: Input::QueueTouchCancel(); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: Measure(); break;
    case SDL_WINDOWEVENT_EXPOSED: parts->painter->RepaintAll(); break;
    default: break;
    }
}

Vec2 Window::ToDesign(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(parts->window.get(), &width, &height);
    const auto share = [](int place, int size) {
        // Takes the middle of the pixel: in a width of 540, pixel 100 is at 100.5 / 540. Shares
        // are used because on a high-density display the window's units can differ from the
        // painter's pixels.
        return (static_cast<float>(place) + 0.5f) / static_cast<float>(size);
    };
    return parts->painter->ToDesign({share(x, width), share(y, height)});
}

/// The inverse of ToDesign(), to the nearest pixel.
SDL_Point Window::ToWindow(Vec2 point) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(parts->window.get(), &width, &height);
    // Two opposite corners are enough to turn the conversion round, as it is taken to be linear
    // along each axis. The 0.5 subtracted below undoes the one added in ToDesign().
    const Vec2 origin = parts->painter->ToDesign({0, 0});
    const Vec2 span = parts->painter->ToDesign({1, 1}) - origin;
    const auto pixel = [](float place, float start, float length, int size) {
        return RoundToInt((place - start) / length * static_cast<float>(size) - 0.5f);
    };
    return {pixel(point.x, origin.x, span.x, width), pixel(point.y, origin.y, span.y, height)};
}

void Window::Measure() {
    parts->painter->Fit();
    Screen::width = ToInt(parts->painter->Size().x);
    Screen::height = ToInt(parts->painter->Size().y);
    // Takes the horizontal density; if SDL does not know it, Screen::dpi keeps its earlier value.
    if (float dpi = 0;
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(parts->window.get()), nullptr, &dpi, nullptr) == 0 && dpi > 0) {
        Screen::dpi = dpi;
    }
    (Screen::canSleep ? SDL_EnableScreenSaver : SDL_DisableScreenSaver)();
}

} // namespace purrlark

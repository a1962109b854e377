/*
 * Owns the engine's systems and takes them through one game's life: start, ticks, pauses and
 * quitting. A tick takes in input, hands touches on, moves the world and then sees to the saves,
 * so preferences changed by the world are flushed in the same tick. The flags isPaused and hasQuit
 * keep pausing, resuming and quitting from taking effect twice.
 */
#include "engine/app/Application.h"

#include <random>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/backend/FrameDrawer.h"
#include "engine/render/backend/SoftwarePainter.h"
#include "engine/scene/World.h"
#include "engine/storage/BackgroundSaves.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "engine/ui/TouchRouter.h"

namespace purrlark {

/// Each of these may use the ones above it for as long as it lives.
struct Application::Systems {
    // The drawer is built on the painter, so the painter has to come first.
    struct Offscreen {
        SoftwarePainter painter{540, 960};
        FrameDrawer drawer{painter};
    };

    explicit Systems(const Options& options)
        : storage(options.dataDir.empty() ? DataFolder::DefaultPath() : options.dataDir, options.contentOverride) {}

    Storage storage;
    World world;
    std::optional<Offscreen> offscreen;
};

Application::Application(const Options& options) : systems(std::make_unique<Systems>(options)) {
    current = this;
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    Input::Reset();
    Physics::autoSimulation = true;
    systems->world.stepPhysics = Physics::Step;
}

Application::~Application() {
    Quit();
    // Current() still works while the world is being cleared, as the pointer is reset only
    // afterwards.
    systems->world.Clear();
    current = nullptr;
}

void Application::Start() {
    // Throws when no scene has been registered.
    Scenes::Load(Scenes::Names().at(0));
}

void Application::Tick() {
    if (isPaused || hasQuit) {
        return;
    }
    Input::Advance();
    TouchRouter::Dispatch();
    systems->world.Tick();
    Preferences::Flush();
    BackgroundSaves::ReportFailures();
    // A request made during the world's tick waits until here, so components are not told of
    // quitting halfway through it.
    if (isQuitRequested) {
        Quit();
    }
}

void Application::Pause() {
    // A window may report being both minimised and hidden; the exchange makes the second call do
    // nothing.
    if (!hasQuit && !std::exchange(isPaused, true)) {
        Input::QueueTouchCancel();
        AudioOutput::SetPaused(true);
        systems->world.NotifyPause(true);
        // A minimised game may be ended without a word, so what it has saved must be on the disk by then.
        Preferences::Flush();
        BackgroundSaves::Finish();
    }
}

void Application::Resume() {
    if (!hasQuit && std::exchange(isPaused, false)) {
        AudioOutput::SetPaused(false);
        systems->world.NotifyPause(false);
    }
}

void Application::RequestQuit() {
    if (current != nullptr) {
        current->isQuitRequested = true;
    }
}

void Application::Quit() {
    // The flag is set before the world is told, so a call from within NotifyQuit(), or the later
    // one from the destructor, does nothing.
    if (!std::exchange(hasQuit, true)) {
        systems->world.NotifyQuit();
        Preferences::Flush();
    }
}

void Application::DrawOffscreen() {
    // Built at the first use, so a game that never draws offscreen does without it.
    if (!systems->offscreen) {
        systems->offscreen.emplace();
    }
    systems->offscreen->drawer.Draw();
}

void Application::Screenshot(const std::filesystem::path& file) {
    DrawOffscreen();
    systems->offscreen->painter.picture.Save(file);
}

} // namespace purrlark

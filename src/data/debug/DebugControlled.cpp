/*
 * Turns the shared debug settings into filtered log output and visual aids. Text must get through
 * PassesFilters before Print adds a prefix and sends it to the log and, if that is enabled, to the
 * crash reporter; errors skip both the filter and the console switch. The drawing helpers read
 * their switches at each call, so a changed setting takes effect from the next call on and leaves
 * earlier results as they are.
 */
#include "data/debug/DebugControlled.h"

#include <algorithm>

#include "data/LayerMasks.h"
#include "data/utilities/Extensions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "interface/map/MapReferences.h"
#include "interface/panels/PanelControler.h"
#include "platform/analytics/Channels.h"

namespace purrlark {
namespace {

// Layers::Ground is a layer number, not a mask, hence the shift; it binds tighter than the bars
// around it.
constexpr std::uint32_t BoardLayers = LayerMasks::markLayer | LayerMasks::subMarkLayer | 1u << Layers::Ground |
                                      LayerMasks::spawnPointsLayer | LayerMasks::slidePointLayer |
                                      LayerMasks::cellLayer;

// A line needs either the unfiltered mask or the tag of at least one enabled source, and in both
// cases none of the excepted words. With Level and Bar enabled, "Bar : full" passes and "Table :
// full" does not. The tag may stand anywhere in the text.
bool PassesFilters(std::string_view message, const DebugSettings& settings) {
    const auto mentions = [message](std::string_view word) { return message.find(word) != std::string_view::npos; };
    const auto isEnabledTag = [&](ConsoleMode source) {
        return HasFlags(settings.consoleMode, source) && mentions(fmt::format("{} :", FlagName(source)));
    };
    return (settings.consoleMode == UnfilteredConsole ||
            std::ranges::any_of(FlagValues<ConsoleMode>(), isEnabledTag)) &&
           std::ranges::none_of(settings.consoleExceptWords, mentions);
}

// Climbs through the parents, so a child of a board piece counts as board whatever its own layer
// is. Running out of parents ends the climb with false.
bool IsOnBoard(const Object* object) {
    return object != nullptr && (LayerInMask(BoardLayers, object->layer) || IsOnBoard(object->Parent()));
}

void FlashLine(Vec2 start, Vec2 end, Color colour) {
    constexpr float WidthInPixels = 4;
    constexpr float Lifetime = 0.1f;
    constexpr int AboveEverything = 1000;

    Object& line = Object::Create("DebugLine");
    line.SetPosition(Lerp(start, end, 0.5f));
    line.SetRotation(AngleOf(end - start));
    auto& renderer = line.Add<SpriteRenderer>(Sprite("ui/white"), AboveEverything);
    // The two ends are in world units but the size is in pixels, so the length is converted and
    // the width is not.
    renderer.size = Vec2{Distance(start, end) * Camera::PixelsPerUnit, WidthInPixels};
    renderer.color = colour;
    // Capturing the reference binds to the object itself, not to this function's local name, so
    // the callback can use it after the function has returned.
    renderer.After(Lifetime, [&line] { line.Destroy(); });
}

} // namespace

void DebugControlled::SetTimeScale() {
    Time::scale = settings.timeScale;
}

void DebugControlled::ShowDebugUI() {
    OpenPanel(*MapReferences::instance->debugUI);
}

void DebugControlled::Log(std::string_view message, bool isWarning) {
    if (settings.enableConsole && PassesFilters(message, settings)) {
        Print(message, isWarning);
    }
}

void DebugControlled::LogError(std::string_view message) {
    Log::Error("{}", message);
    // The reporter gets the bare message here, without the prefix that Print adds.
    if (settings.enableCrashlyticsLog) {
        CrashReporter::Log(message);
    }
}

void DebugControlled::Print(std::string_view text, bool isWarning) {
    const std::string line = fmt::format("PL_Debug : {}", text);
    if (settings.enableCrashlyticsLog) {
        CrashReporter::Log(line);
    }
    Log::Write(isWarning ? Log::Severity::Warning : Log::Severity::Info, line);
}

void DebugControlled::HideUILayers(Object& view) {
    if (!settings.hideUI) {
        return;
    }
    for (Renderer* renderer : view.GetAllInChildren<Renderer>(true)) {
        if (!IsOnBoard(&renderer->object())) {
            // Only the renderer is switched off; the object keeps its state. Nothing here switches
            // the renderer on again.
            renderer->SetEnabled(false);
        }
    }
}

void DebugControlled::DrawLine(Vec2 start, Vec2 end, Color colour) {
    if (settings.showNeighbors) {
        FlashLine(start, end, colour);
    }
}

void DebugControlled::DrawFallingLines(const Component& piece, float fallingStartHeight, Color colour) {
    if (settings.showFallingLines) {
        const Vec2 position = piece.object().Position();
        FlashLine({position.x, fallingStartHeight}, position, colour);
    }
}

// Both branches also write the resting state, so a later call with a false condition takes the
// hint back: black restores full opacity, and other colours give way to the default colour while
// the renderer keeps its alpha.
void DebugControlled::AlphaHint(Renderer& renderer, bool condition, Color colour) {
    if (!settings.alphaHints) {
        return;
    }
    if (colour == Color::Hex(0x000000)) {
        renderer.color.a = condition ? 0.5f : 1;
    } else {
        renderer.color = (condition ? colour : Color{}).WithAlpha(renderer.color.a);
    }
}

} // namespace purrlark

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace purrlark {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    /// In pixels of the 1080 x 1920 screen, from its top left.
    Vec2 position;
    Vec2 worldPosition;
};

enum class EditKey { Backspace, Enter };

/// Text that was typed or pasted, in UTF-8, or else a key.
struct Typing {
    std::string text;
    std::optional<EditKey> key;
};

/// What the player does, as the game sees it during one tick. The window or the lab queues events at any time; each
/// Advance() shows at most one change of the touch, so even the quickest tap has a Began tick and an Ended tick.
class Input {
public:
    /// The mouse with its button down, or the first finger.
    static const std::optional<Touch>& FirstTouch() { return now.touch; }
    /// Where the mouse was last seen, with or without its button, in world units.
    static Vec2 Pointer() { return pointer; }
    /// Notches of the wheel in this tick, which stands in for a pinch. Positive is away from the player: zoom in.
    static float Pinch() { return now.pinch; }
    static bool BackReleased() { return now.back; }
    static const std::vector<Typing>& Typed() { return now.typed; }

    /// Positions are in screen pixels. A move without a touch only moves the pointer.
    static void QueueTouchDown(Vec2 position);
    static void QueueTouchMove(Vec2 position);
    static void QueueTouchUp(Vec2 position);
    /// Ends the touch without a tap, as when the window loses the mouse.
    static void QueueTouchCancel();
    static void QueuePinch(float notches) { next.pinch += notches; }
    static void QueueBack() { next.back = true; }
    static void QueueText(std::string text) { next.typed.push_back({std::move(text)}); }
    static void QueueKey(EditKey key) { next.typed.push_back({{}, key}); }

    /// Call it once before each tick.
    static void Advance();
    /// Forgets everything, queued or current.
    static void Reset();

private:
    struct State {
        std::optional<Touch> touch;
        float pinch;
        bool back;
        std::vector<Typing> typed;
    };

    static void AdvanceTouch(std::optional<Touch> held);

    static inline State now{};
    static inline State next{};
    static inline Vec2 pointer;
};

} // namespace purrlark

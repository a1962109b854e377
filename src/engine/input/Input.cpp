/*
 * Queues touch events as they arrive and hands out at most one per Advance, so a press and release
 * that come together are still seen in turn. Advance also moves the input gathered in `next` into
 * `now`.
 */
#include "engine/input/Input.h"

#include <deque>
#include <utility>

#include "engine/render/Camera.h"

namespace purrlark {
namespace {

std::deque<Touch> queued;

Touch At(TouchPhase phase, Vec2 position) {
    return {phase, position, Camera::ScreenToWorld({position.x, Camera::ScreenSize.y - position.y})};
}

} // namespace

void Input::QueueTouchDown(Vec2 position) {
    queued.push_back(At(TouchPhase::Began, position));
}

void Input::QueueTouchMove(Vec2 position) {
    // Successive moves collapse into the newest, so a burst of them does not delay the release.
    if (!queued.empty() && queued.back().phase == TouchPhase::Moved) {
        queued.pop_back();
    }
    queued.push_back(At(TouchPhase::Moved, position));
}

void Input::QueueTouchUp(Vec2 position) {
    queued.push_back(At(TouchPhase::Ended, position));
}

void Input::QueueTouchCancel() {
    queued.push_back({TouchPhase::Canceled});
}

void Input::Advance() {
    std::optional<Touch> held = now.touch;
    if (held && (held->phase == TouchPhase::Ended || held->phase == TouchPhase::Canceled)) {
        held.reset();
    }
    now = std::exchange(next, {});
    AdvanceTouch(held);
}

void Input::AdvanceTouch(std::optional<Touch> held) {
    while (!queued.empty()) {
        Touch event = queued.front();
        queued.pop_front();
        if (event.phase != TouchPhase::Canceled) {
            // Set before the test below, so a move with nothing held still shifts the pointer.
            pointer = event.worldPosition;
        } else if (held) {
            event = At(TouchPhase::Canceled, held->position);
        }
        // A touch can begin only when none is held, and move or end only when one is. Events that
        // do not fit are dropped.
        if (held.has_value() != (event.phase == TouchPhase::Began)) {
            now.touch = event;
            return;
        }
    }
    if (held) {
        now.touch = At(TouchPhase::Stationary, held->position);
    }
}

void Input::Reset() {
    queued.clear();
    now = {};
    next = {};
}

} // namespace purrlark

/*
 * Follows the first touch from press to release and decides whether it is a tap or a drag. Begin()
 * picks the target to press and, going outwards, the one to drag; Hold() turns the touch into a
 * drag once it has travelled far enough; End() releases and then finishes the drag or taps. The
 * state is static and lasts from tick to tick, so the phases have to arrive in that order. Wheel
 * and pinch take a separate path that leaves this state alone.
 */
#include "engine/ui/TouchRouter.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/TouchMap.h"
#include "engine/ui/TouchTarget.h"
#include "engine/ui/UiRect.h"

namespace purrlark {
namespace {

/// The first usable target that accepts, going outwards from `inner` itself.
template <class Predicate>
TouchTarget* FirstAround(const TouchTarget* inner, Predicate accepts) {
    // Starts at the target's own object, so a slider is found before a scroll view around it.
    for (Object* outer = inner != nullptr ? &inner->object() : nullptr; outer != nullptr; outer = outer->Parent()) {
        auto* target = outer->Get<TouchTarget>();
        if (target != nullptr && target->IsUsable() && accepts(*target)) {
            return target;
        }
    }
    return nullptr;
}

} // namespace

void TouchRouter::Dispatch() {
    Guarded([] {
        if (Input::Pinch() != 0) {
            Wheel(Input::Pinch());
        }
        const auto& touch = Input::FirstTouch();
        if (!touch) {
            return;
        }
        if (touch->phase == TouchPhase::Began) {
            Begin(touch->worldPosition);
        } else if (touch->phase == TouchPhase::Moved || touch->phase == TouchPhase::Stationary) {
            Hold(touch->worldPosition);
        } else {
            End(touch->worldPosition, touch->phase == TouchPhase::Canceled);
        }
    });
}

TouchTarget* TouchRouter::TargetAt(Vec2 point) {
    return TouchMap().At(point);
}

void TouchRouter::Begin(Vec2 point) {
    selected = TargetAt(point);
    beganOnInterface = selected != nullptr;
    // An unusable target still counts as the interface being touched, but gets no press.
    pressed = selected && selected->IsUsable() ? selected : nullptr;
    dragTarget = FirstAround(selected, [](const TouchTarget& target) { return target.WantsDrags(); });
    isDragging = false;
    hasExited = false;
    lastPoint = point;

    // A scroll view around a button hears of the press too, and so stops its fling. It raises no
    // onTouchDown.
    if (dragTarget && dragTarget != pressed) {
        dragTarget->OnPress(point);
    }
    if (TouchTarget* target = pressed) {
        target->OnPress(point);
        target->onTouchDown.Raise();
    }
}

void TouchRouter::Hold(Vec2 point) {
    // lastPoint stays where the touch began until the drag starts, so slow movement adds up, and
    // the first OnDrag() delta covers the whole distance travelled.
    if (dragTarget && !isDragging && Distance(point, lastPoint) * Camera::PixelsPerUnit > dragThreshold) {
        isDragging = true;
        // Dragging a list by one of its buttons lets go of the button; a slider that is both
        // pressed and dragged stays pressed.
        if (pressed != dragTarget) {
            Release();
        }
    }
    if (isDragging && dragTarget && dragTarget->IsUsable()) {
        dragTarget->OnDrag(point, point - std::exchange(lastPoint, point));
    }
    if (pressed && !hasExited && !UiRect::Of(pressed->object()).Contains(point)) {
        hasExited = true;
        pressed->onTouchExit.Raise();
    }
}

void TouchRouter::End(Vec2 point, bool isCanceled) {
    // Kept because Release() clears `pressed`, and the tap has to follow the release.
    const Ref<TouchTarget> target = pressed;
    Release();
    // Being live is enough here, so a target that became unusable during the drag still gets its
    // end.
    if (isDragging && dragTarget && dragTarget->IsLive()) {
        dragTarget->OnDragEnd();
    }
    // The target must still be topmost under the finger, so sliding off it, or something opening
    // above it, prevents the tap. This test comes last because it walks the whole tree.
    if (target && !isDragging && !isCanceled && target->IsUsable() && TargetAt(point) == target) {
        target->OnTap();
    }
}

void TouchRouter::Release() {
    // Cleared before the callbacks run, so a second release, such as End() after a drag began,
    // does nothing.
    if (TouchTarget* target = std::exchange(pressed, nullptr)) {
        target->OnRelease();
        target->onTouchUp.Raise();
    }
}

void TouchRouter::Wheel(float notches) {
    // The predicate does the scrolling itself: a target that returns false passes the notches on
    // to the next one outwards.
    FirstAround(TargetAt(Input::Pointer()), [notches](TouchTarget& target) { return target.OnWheel(notches); });
}

} // namespace purrlark

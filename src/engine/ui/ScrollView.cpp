/*
 * Moves the content behind the view's rectangle by drag, wheel, fling or direct call, all of them
 * through MoveBy(), which clamps each step to what Slack() allows. Dragging and the wheel build up
 * a velocity, and Glide() spends it over the following ticks. A press or CentreOn() ends that
 * movement. The scroll bar keeps no state of its own and reads the view's position and visible
 * share when it draws.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/UiRect.h"

namespace purrlark {
namespace {

// The decay only approaches zero, so below this speed the glide is ended.
constexpr float RestSpeed = 0.05f;
/// The weight of the latest tick in the speed of a drag.
constexpr float SpeedSmoothing = 0.4f;
constexpr float SpeedPerNotch = 2.6f;

} // namespace

// With a view from 0 to 10 and content from 0 to 30, x may move by -20 to 0. Content from 0 to 4
// would give 6 and 0, the wrong way round; the min and max then collapse the range to 0 in x and 6
// in y, which pins it left and top. MoveBy() relies on the ordered range for std::clamp.
Rect ScrollView::Slack() const {
    const Rect view = UiRect::Of(object()).WorldArea();
    const Rect inner = content->WorldArea();
    const Vec2 lowest = view.max - inner.max;
    const Vec2 highest = view.min - inner.min;
    return {{std::min(lowest.x, highest.x), lowest.y}, {highest.x, std::max(lowest.y, highest.y)}};
}

Vec2 ScrollView::MoveBy(Vec2 offset) {
    const Rect slack = Slack();
    const Vec2 step{horizontal ? std::clamp(offset.x, slack.min.x, slack.max.x) : 0,
                    vertical ? std::clamp(offset.y, slack.min.y, slack.max.y) : 0};
    content->object().SetPosition(content->object().Position() + step);
    return step;
}

Vec2 ScrollView::Position() const {
    const Rect slack = Slack();
    // No offset left towards the right means the left edge shows, hence 0 at slack.max and 1 at
    // slack.min.
    return {InverseLerp(slack.max.x, slack.min.x, 0), InverseLerp(slack.max.y, slack.min.y, 0)};
}

void ScrollView::SetVerticalPosition(float position) {
    const Rect slack = Slack();
    MoveBy({0, Lerp(slack.max.y, slack.min.y, position)});
}

float ScrollView::VisibleShare() const {
    const float height = content->WorldArea().Size().y;
    return height > 0 ? Clamp01(UiRect::Of(object()).WorldArea().Size().y / height) : 1;
}

void ScrollView::CentreOn(Vec2 worldPoint) {
    StopMovement();
    MoveBy(UiRect::Of(object()).WorldArea().Centre() - worldPoint);
}

void ScrollView::StopMovement() {
    glide.Stop();
    velocity = {};
}

void ScrollView::OnDrag(Vec2, Vec2 delta) {
    // Uses the distance really moved, so pulling against an end lets the speed die away instead of
    // storing up a fling.
    velocity = Lerp(velocity, MoveBy(delta) / Time::RealDelta(), SpeedSmoothing);
    onScrolled.Raise();
}

void ScrollView::OnDragEnd() {
    // A glide under way reads velocity each tick and so takes up the new speed; a second one would
    // move the content twice.
    if (!glide.IsRunning()) {
        glide = StartRoutine(Glide());
    }
}

bool ScrollView::OnWheel(float notches) {
    if (!scrollsByWheel || !WantsDrags()) {
        return false;
    }
    velocity += (vertical ? Vec2{0, -1} : Vec2{1, 0}) * (notches * SpeedPerNotch);
    OnDragEnd();
    return true;
}

Routine ScrollView::Glide() {
    while (content && velocity.Length() > RestSpeed) {
        const Vec2 moved = MoveBy(velocity * Time::RealDelta());
        // Hitting an end makes `moved` zero and stops that axis. The power makes the decay
        // independent of the tick rate: at 0.06, half a second leaves about 0.24 of the speed.
        velocity = moved / Time::RealDelta() * std::pow(decelerationRate, Time::RealDelta());
        onScrolled.Raise();
        co_await NextFrame();
    }
    velocity = {};
}

void ScrollBar::Draw(DrawList& list) {
    const auto* rect = object().Get<UiRect>();
    if (rect == nullptr || !view || !view->content || view->VisibleShare() >= 1) {
        return;
    }
    const Rect area = rect->Area();
    // The thumb is at least three times as long as the bar is wide: a bar 8 by 200 with a share of
    // 0.05 gets 24, not 10.
    const float length = std::max(area.Size().y * view->VisibleShare(), area.Size().x * 3);
    const float bottom = Lerp(area.min.y, area.max.y - length, view->VerticalPosition());
    list.NineSlice(track, area);
    list.NineSlice(thumb, {{area.min.x, bottom}, {area.max.x, bottom + length}});
}

} // namespace purrlark

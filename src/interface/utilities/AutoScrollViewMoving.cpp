#include "interface/utilities/AutoScrollViewMoving.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/ScrollView.h"

namespace purrlark {

void AutoScrollViewMoving::Wake() {
    scrollRect = object().Get<ScrollView>();
}

void AutoScrollViewMoving::OnEnable() {
    scrollRect->SetVerticalPosition(1);
    SetActiveAutoScroll(true);
}

void AutoScrollViewMoving::SetActiveAutoScroll(bool value) {
    StopAllRoutines();
    if (value) {
        StartRoutine(Scroll());
    }
}

// At either end the direction is set, not flipped: a flip would undo itself for as long as the view stood there.
Routine AutoScrollViewMoving::Scroll() {
    for (float direction = 1;;) {
        co_await NextFrame();
        const float position = scrollRect->VerticalPosition() + direction * Time::Delta() * speed;
        scrollRect->SetVerticalPosition(position);
        if (position >= 1 || position <= 0) {
            direction = position >= 1 ? -1 : 1;
            if (restSeconds > 0) {
                co_await Seconds(restSeconds);
            }
        }
    }
}

} // namespace purrlark

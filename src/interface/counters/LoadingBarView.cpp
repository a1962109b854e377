/*
 * Moves the fill towards the slider's value by at most sharePerSecond per real second and places
 * the runner by the same share, starting level with the slider on waking.
 */
#include "interface/counters/LoadingBarView.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace purrlark {

void LoadingBarView::Wake() {
    Show(slider->Value());
}

void LoadingBarView::LateUpdate() {
    Show(MoveTowards(fill->fillAmount, slider->Value(), sharePerSecond * Time::RealDelta()));
}

void LoadingBarView::Show(float share) {
    fill->fillAmount = share;
    runner->SetLocalPosition({Lerp(runnerStart, runnerEnd, share), runner->LocalPosition().y});
}

} // namespace purrlark

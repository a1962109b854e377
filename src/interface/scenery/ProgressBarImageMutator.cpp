/*
 * Recolours the image from the gradient whenever the slider's value is set.
 */
#include "interface/scenery/ProgressBarImageMutator.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace purrlark {

void ProgressBarImageMutator::ChangeColor() {
    imageToChange->color = changeGradient.Evaluate(thisSlider->Value());
}

void ProgressBarImageMutator::Wake() {
    thisSlider = object().Get<Slider>();
    thisSlider->onValueSet.Add(this, [this](float) { ChangeColor(); });
    // The event covers only later changes, so the starting value needs its own call.
    ChangeColor();
}

void ProgressBarImageMutator::OnDestroy() {
    if (thisSlider) {
        thisSlider->onValueSet.Clear();
    }
}

} // namespace purrlark

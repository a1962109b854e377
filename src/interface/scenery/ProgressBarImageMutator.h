#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace purrlark {

class Image;
class Slider;

/// Colours an image by the value of the slider on its own object.
class ProgressBarImageMutator : public Component {
public:
    Ref<Image> imageToChange;
    Gradient changeGradient;

    void ChangeColor();

private:
    void Wake() override;
    void OnDestroy() override;

    Ref<Slider> thisSlider;
};

} // namespace purrlark

#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

class Image;
class Slider;

/// Draws a loading bar's value, which moves in leaps, as a steady advance.
class LoadingBarView : public Component {
public:
    Ref<Slider> slider;
    Ref<Image> fill;
    /// Keeps level with the end of the fill, between these two local x positions.
    Ref<Object> runner;
    float runnerStart = 0;
    float runnerEnd = 0;
    float sharePerSecond = 1;

private:
    void Wake() override;
    void LateUpdate() override;

    void Show(float share);
};

} // namespace purrlark

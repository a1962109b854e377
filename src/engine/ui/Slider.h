#pragma once

#include "engine/ui/TouchTarget.h"
#include "engine/ui/UiEvent.h"

namespace purrlark {

class Image;

/// A value along its rectangle, from left to right. One that is not interactable is a progress bar.
class Slider : public TouchTarget {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Both optional. The handle is a child.
    Ref<Image> fill;
    Ref<Object> handle;
    /// Raised when the player moves it, not by SetValue().
    UiEvent<float> onValueChanged;
    /// Raised whoever sets it.
    Event<float> onValueSet;

    float Value() const { return value; }
    /// Clamps.
    void SetValue(float newValue);

private:
    void Wake() override { SetValue(value); }
    void OnPress(Vec2 point) override;
    bool WantsDrags() const override { return true; }
    void OnDrag(Vec2 point, Vec2) override { OnPress(point); }

    float value = 0;
};

} // namespace purrlark

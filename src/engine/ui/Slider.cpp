/*
 * Turns a horizontal touch position into a value and shows that value through the fill and the
 * handle. Presses and drags both end in SetValue(), as does Wake(), which brings the visuals in
 * line with the starting value.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace purrlark {

void Slider::SetValue(float newValue) {
    // Rounds before clamping, so a fractional limit can still be reached: with a maximum of 2.5,
    // 2.6 rounds to 3 and ends at 2.5.
    value = std::max(minValue, std::min(wholeNumbers ? std::round(newValue) : newValue, maxValue));
    const float share = InverseLerp(minValue, maxValue, value);
    if (fill) {
        fill->fillAmount = share;
    }
    if (handle) {
        const Rect area = UiRect::Of(object()).Area();
        handle->SetLocalPosition({Lerp(area.min.x, area.max.x, share), handle->LocalPosition().y});
    }
    onValueSet.Raise(value);
}

void Slider::OnPress(Vec2 point) {
    const Rect area = UiRect::Of(object()).WorldArea();
    const float before = value;
    SetValue(Lerp(minValue, maxValue, InverseLerp(area.min.x, area.max.x, point.x)));
    // Compared after rounding and clamping, so dragging within one whole step raises nothing.
    if (value != before) {
        onValueChanged.Raise(value);
    }
}

} // namespace purrlark

/*
 * Keeps the sprite in step with the state; a tap raises onValueChanged before Button handles it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Image.h"

namespace purrlark {

void Toggle::SetOn(bool on) {
    isOn = on;
    if (image) {
        image->sprite = isOn ? spriteOn : spriteOff;
    }
}

void Toggle::OnTap() {
    SetOn(!isOn);
    onValueChanged.Raise(isOn);
    Button::OnTap();
}

} // namespace purrlark

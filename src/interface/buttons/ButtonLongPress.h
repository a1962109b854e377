#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace purrlark {

/// Tells a quick press from a long one, on the touch target of its object. A press raises at most one of its events.
class ButtonLongPress : public Component {
public:
    /// In game time, so a press does not ripen while the game is paused.
    float holdTime = 1;
    bool interactableForQuickPress = false;

    Event<> onClick;
    Event<> onLongPress;

private:
    void Wake() override;

    void OnPointerDown();
    void OnPointerUp();

    bool held = false;
};

} // namespace purrlark

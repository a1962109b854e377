#pragma once

#include "engine/ui/TouchTarget.h"
#include "engine/ui/UiEvent.h"

namespace purrlark {

class Animator;

/// Squashes under the finger and is clicked when the finger lifts on it. Its object's name is what the lab presses.
class Button : public TouchTarget {
public:
    UiEvent<> onClick;
    /// Off for a button that covers the screen.
    bool squashes = true;

protected:
    void OnPress(Vec2 point) override;
    void OnRelease() override;
    void OnTap() override { onClick.Raise(); }

private:
    Ref<Animator> squash;
};

} // namespace purrlark

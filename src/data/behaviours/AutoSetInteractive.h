#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

/// Keeps the HideableButton of its object grey for a while after it first appears.
class AutoSetInteractive : public Component {
public:
    /// Real seconds.
    float delayInSeconds = 0;

private:
    void Start() override { Delay(); }
    /// Closing its panel stops the wait, which must not leave the button grey for good.
    void OnEnable() override;

    void Delay();
    Routine WaitAndInteract();

    bool isWaiting = false;
};

} // namespace purrlark

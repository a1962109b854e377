#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

/// The intro of a first start: music, a word from the cook, and on to the map.
class ShipScene : public Component {
public:
    float delayForTutorialInSeconds = 4;
    float delayAfterTutorial = 1.5f;

    void AutoLoadScene() { StartRoutine(Leave()); }

private:
    void Start() override;

    Routine PlayMusic();
    Routine Greet();
    Routine Leave();
};

} // namespace purrlark

#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

class Slider;
class YesNoPanel;

/// Drives the first scene: signs in, runs the automatic sync and loads the game. When that takes too long it offers to
/// go on without.
class AuthorizationScene : public Component {
public:
    Ref<Slider> loadingSlider;
    /// In real time.
    float connectionTimeoutInSec = 0;
    Ref<YesNoPanel> timeoutPanel;

    void LoadNextScene();

private:
    void Start() override;

    Routine SignInAndLoad();
    Routine FakeLoading();
    Routine OfferToGoOn();
};

} // namespace purrlark

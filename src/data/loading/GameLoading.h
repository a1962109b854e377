#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

class Slider;

/// Carries on from the sign-in scene: to the intro on the very first start, and to the map ever after.
class GameLoading : public Component {
public:
    Ref<Slider> loadingSlider;

private:
    void Start() override { StartRoutine(Load()); }

    Routine Load();
};

} // namespace purrlark

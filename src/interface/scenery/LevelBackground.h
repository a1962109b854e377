#pragma once

#include "engine/ui/Image.h"
#include "features/supercats/SuperCatSystem.h"

namespace purrlark {

/// Shows the current city on its object's image.
class LevelBackground : public Component {
private:
    void Start() override { object().Get<Image>()->sprite = SuperCatSystem::instance->GetCurrentCityBackground(); }
};

} // namespace purrlark

#pragma once

#include "data/sprites/LevelSceneBundleManager.h"
#include "engine/ui/Image.h"

namespace purrlark {

/// Shows the level's foreground, should it have one, on its object's image.
class LevelForeground : public Component {
private:
    void Start() override { object().Get<Image>()->sprite = LevelSceneBundleManager::GetForeground(); }
};

} // namespace purrlark

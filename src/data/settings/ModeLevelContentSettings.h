#pragma once

#include <string>
#include <vector>

#include "data/types/LevelModeType.h"
#include "data/utilities/ListExtensions.h"
#include "engine/render/SpriteField.h"

namespace purrlark {

struct ModeLevelContentSetting {
    LevelModeType type = LevelModeType::None;
    Sprite preStartIllustration;
    std::string preStartLocId;

    PURRLARK_RECORD(type, preStartIllustration, preStartLocId)
};

/// What the pre-level panel shows for each kind of level.
struct ModeLevelContentSettings {
    std::vector<ModeLevelContentSetting> settings;

    /// The first of that type, or null.
    const ModeLevelContentSetting* GetSetting(LevelModeType type) const {
        return FindBy(settings, type, &ModeLevelContentSetting::type);
    }

    PURRLARK_RECORD(settings)
};

} // namespace purrlark

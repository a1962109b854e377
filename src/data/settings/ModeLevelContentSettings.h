/*
 * Pairs each kind of level with the picture and text id of the pre-level panel. The entries form a
 * flat list that is searched by type, and Fields requires one for each LevelModeType value.
 */
#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "data/types/LevelModeType.h"
#include "data/utilities/ListExtensions.h"
#include "engine/core/Enum.h"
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

    void Fields(Archive& archive) {
        archive.Field("settings", settings);
        // Runs after the field has gone through the archive, so that it searches the loaded list.
        // Two entries for one type pass, and GetSetting finds the first.
        for (const LevelModeType type : EnumValues<LevelModeType>()) {
            archive.Require(GetSetting(type) != nullptr, "settings", fmt::format("{} has no entry", EnumName(type)));
        }
    }
};

} // namespace purrlark

#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "data/settings/ConsumableItemSettings.h"
#include "engine/core/Curve.h"
#include "features/supercats/SuperCatType.h"

namespace purrlark {

/// A cat that is not for sale comes as a gift.
enum class SuperCatBuyableType { None, InGame };

struct SuperCatSetting {
    SuperCatType type = SuperCatType::None;
    /// The score points that fill its ability.
    int cost = 0;
    std::string nameLocId;
    std::string abilityLocId;
    std::string storyLocId;
    /// What to tap, for an ability that waits for a choice of pieces.
    std::string promptLocId;
    SuperCatBuyableType buyableType = SuperCatBuyableType::None;
    ConsumableItemSettings consumableItemSettings;

    void Fields(Archive& archive) {
        PURRLARK_FIELDS(archive, type);
        PURRLARK_BOUNDED(archive, cost, 100, 5000);
        archive.Require(cost > 0, "cost", "is missing");
        PURRLARK_FIELDS(archive, nameLocId, abilityLocId, storyLocId, promptLocId, buyableType, consumableItemSettings);
    }
};

struct SuperCatSettingsList {
    std::vector<SuperCatSetting> settings;

    /// The first of that type, or null.
    const SuperCatSetting* operator[](SuperCatType type) const {
        const auto found = std::ranges::find(settings, type, &SuperCatSetting::type);
        return found != settings.end() ? &*found : nullptr;
    }

    PURRLARK_RECORD(settings)
};

/// The ability texts spell out the three counts: change them together.
struct SuperCatSettings {
    SuperCatSettingsList superCatSettingsList;
    /// From a draw between 0 and 1 to a BonusType.
    Curve emmaAbilityProbabilityCurve;
    int williamMarksCount = 4;
    int mileyCountStepsForBot = 3;
    /// Ivan's too.
    int helgaMarksCount = 3;

    /// Every cat, and nothing else, has a setting.
    void Fields(Archive& archive);
};

} // namespace purrlark

/*
 * Reads or writes the super cats' settings and checks the list against the enum, so that a lookup
 * finds a setting for every real cat.
 */
#include "features/supercats/SuperCatSettings.h"

#include <fmt/core.h>

#include "engine/core/Enum.h"

namespace purrlark {

void SuperCatSettings::Fields(Archive& archive) {
    PURRLARK_FIELDS(archive, superCatSettingsList);
    // Draws above 1 never come, and values are the boosters 0 to 2.
    PURRLARK_BOUNDED(archive, emmaAbilityProbabilityCurve, 0, 2);
    PURRLARK_BOUNDED(archive, williamMarksCount, 1, 9);
    PURRLARK_BOUNDED(archive, mileyCountStepsForBot, 1, 9);
    PURRLARK_BOUNDED(archive, helgaMarksCount, 1, 9);
    for (const SuperCatType cat : EnumValues<SuperCatType>()) {
        const bool isNeeded = cat != SuperCatType::None;
        // One comparison covers both faults: a missing Helga fails because she is needed, and an
        // entry for None fails because it is not.
        archive.Require((superCatSettingsList[cat] != nullptr) == isNeeded,
                        fmt::format("superCatSettingsList.settings.{}", EnumName(cat)),
                        isNeeded ? "is missing" : "is no cat");
    }
}

} // namespace purrlark

#include "features/supercats/SuperCatSettings.h"

#include <fmt/core.h>

#include "engine/core/Enum.h"

namespace purrlark {

void SuperCatSettingsList::Fields(Archive& archive) {
    PURRLARK_FIELDS(archive, settings);
    for (const SuperCatType cat : EnumValues<SuperCatType>()) {
        const bool isNeeded = cat != SuperCatType::None;
        archive.Require(((*this)[cat] != nullptr) == isNeeded, fmt::format("settings.{}", EnumName(cat)),
                        isNeeded ? "is missing" : "is no cat");
    }
}

} // namespace purrlark

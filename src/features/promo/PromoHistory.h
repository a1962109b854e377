#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Record.h"

namespace purrlark {

/// The state of one local offer that outlives a run.
struct LocalPromoContainer {
    std::string PromoName;
    std::string FinishDateTimeString;
    bool IsUsedOrExpired = false;
    bool IsActive = false;
    bool WasSeen = false;

    PURRLARK_RECORD(PromoName, FinishDateTimeString, IsUsedOrExpired, IsActive, WasSeen)
};

/// The local offers that have been made to the player, by name. Every change saves.
struct PromoHistory {
    static constexpr std::string_view FileName = "PromoHistory.json";

    std::vector<LocalPromoContainer> PromoContainers;

    /// Null for an offer that was never made.
    const LocalPromoContainer* Get(std::string_view promoName) const;
    /// Of the one last appended, which need not be the one last changed; empty for none.
    std::string GetLastPromoName() const;

    void AddOrReplace(const LocalPromoContainer& offer);
    /// These two return whether they changed anything.
    bool Add(const LocalPromoContainer& offer);
    bool Remove(std::string_view promoName);

    bool SaveToJSON() const;

    /// An entry that cannot be read costs only itself.
    void Fields(Archive& archive) { archive.Salvage("PromoContainers", PromoContainers); }
};

} // namespace purrlark

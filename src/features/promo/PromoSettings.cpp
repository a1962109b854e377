/*
 * Reads the remote offer from the configuration and decides whether it applies. GetFromRemote
 * looks at the type first and reads the rest only for a known type; a DataError from any value
 * discards the whole offer. AllConditionsIsTrue then judges the stored fields, and needs
 * NowDateTime to be set by then.
 */
#include "features/promo/PromoSettings.h"

#include <cctype>

#include "engine/core/Log.h"
#include "features/promo/RemoteValues.h"

namespace purrlark {

PromoType PromoSettings::GetPromoTypeFromString(std::string_view value) {
    // Takes an unsigned char because std::tolower is undefined for negative values. Only the
    // remote text is lowered, so the literal must stay in lower case: "InGamePromo" matches,
    // "ingame" does not.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(value, std::string_view("ingamepromo"), {}, lower) ? PromoType::InGamePromo
                                                                                 : PromoType::None;
}

void PromoSettings::GetFromRemote() {
    TypeOfPromo = GetPromoTypeFromString(RemoteValues::Text("current_promo_type"));
    if (TypeOfPromo == PromoType::None) {
        return;
    }
    try {
        ReadValues();
    } catch (const DataError& error) {
        Log::Warning("The remote offer is not shown: {}", error.what());
        *this = {};
    }
}

void PromoSettings::ReadValues() {
    PromoName = RemoteValues::Text("current_promo_name");
    StartDateTime = RemoteValues::Date("current_promo_start_dateTime");
    ExpireDateTime = RemoteValues::Date("current_promo_expire_dateTime");
    ShortContentString = RemoteValues::Kit("promo_kit_content");
    // CalculateContent takes no argument, so the kit's text must be stored before it runs.
    CalculateContent();
    Comment = RemoteValues::Text("current_promo_comment");
    CostForIngamePromo = RemoteValues::Integer("current_inGamePromo_cost", 0, PromoExtensions::MostOfOneReward);
    // By default below every local offer's.
    Weight = RemoteValues::Integer("current_promo_weight", -1, 1000);
    IsDebug = RemoteValues::Flag("current_promo_is_debug");
}

bool PromoSettings::AllConditionsIsTrue() {
    // The expiry is strict: an offer that expires at 12:00 no longer applies at 12:00.
    return TypeOfPromo != PromoType::None && ExpireDateTime > StartDateTime && ExpireDateTime > NowDateTime &&
           !Content.empty() && CostForIngamePromo >= 0;
}

} // namespace purrlark

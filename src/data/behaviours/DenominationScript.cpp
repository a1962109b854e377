/*
 * Rescales the goldfish at most once per save, and marks a new save as done too, so that its later
 * starts leave the balance alone.
 */
#include "data/behaviours/DenominationScript.h"

#include "engine/storage/Preferences.h"
#include "services/economy/CoinsManager.h"

namespace purrlark {

void DenominationScript::Start() {
    constexpr std::string_view DoneKey = "GoldfishDenomination";
    const bool hasReachedMap = Preferences::GetInt("notFirstStart") > 1;
    if (hasReachedMap && Preferences::GetInt(DoneKey) == 0) {
        CoinsManager::Denominate(denominationMultiplier);
    }
    Preferences::SetInt(DoneKey, 1);
}

} // namespace purrlark

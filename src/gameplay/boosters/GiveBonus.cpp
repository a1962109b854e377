/*
 * Adds `count` boosters at scene start and refreshes the counters; the mere presence of the
 * preference key stops a first-time gift from repeating.
 */
#include "gameplay/boosters/GiveBonus.h"

#include "engine/storage/Preferences.h"
#include "gameplay/boosters/BonusManager.h"

namespace purrlark {

void GiveBonus::Start() {
    if (onlyFirstTime && Preferences::HasKey(playerPrefsParamName)) {
        return;
    }
    BonusManager::Add(type, count);
    BonusManager::RefreshCountersGameSceneStatic();
    if (onlyFirstTime) {
        Preferences::SetInt(playerPrefsParamName, 1);
    }
}

} // namespace purrlark

/*
 * Describes the player to the analytics as name and text pairs, built anew from the settings,
 * histories and preferences on each call. The backend gets them one by one, while D2D gets them as
 * a single set without the watched-ads group, followed by the player's level. DataManager must
 * already exist, since the music and sound settings are read from it.
 */
#include "data/Configurations.h"
#include "data/DataManager.h"
#include "data/progress/SerializeManager.h"
#include "engine/storage/Preferences.h"
#include "features/supercats/SuperCatCatalog.h"
#include "gameplay/boosters/BonusHistory.h"
#include "services/analytics/ValueGroups.h"
#include "services/backend/FirebaseSystem.h"

namespace purrlark {
namespace {

// Shared by the list and the loop below, which compares names with it to leave this property out
// of the D2D set.
constexpr const char* WatchAdsProperty = "WatchAds";

std::string SwitchLabel(bool isOn) {
    return isOn ? "enabled" : "disabled";
}

std::string WatchAdsLabel() {
    // The bounds climb to INFINITY, so that even a very large count has a group.
    static constexpr ValueGroups::Labelled Groups[] = {
        {0, "never"}, {1, "once"}, {10, "lessThanTen"}, {INFINITY, "moreThanTen"}};
    return std::string(ValueGroups::LabelOf(static_cast<float>(Preferences::GetInt("WatchAds")), Groups));
}

} // namespace

void FirebaseSystem::SetUserProperties() {
    std::vector<std::pair<std::string, std::string>> properties{
        {"Music", SwitchLabel(DataManager::instance->MusicOn)},
        {"Sound", SwitchLabel(DataManager::instance->SoundOn)},
        {WatchAdsProperty, WatchAdsLabel()},
        {"FavoriteSuperCat", std::string(Configurations::GetSuperCatCatalogHistory().GetLargerCountCatName())},
        {"FavoriteBonus", std::string(Configurations::GetBonusHistory().GetLargerCountBonusName())},
        {"UserRate", fmt::format("{}", Preferences::GetFloat("UserRate"))},
        {"Insistensy", Preferences::GetString("insistency", "0-4")}};
    for (const auto& counter : ValueGroups::PurchaseCounters) {
        // A counter with no label due still sends its property, with an empty text.
        properties.emplace_back(counter.propertyName, counter.DueLabel().value_or(""));
    }

    EventFields userData;
    for (const auto& [name, value] : properties) {
        BackendAnalytics::SetUserProperty(name, value);
        if (name != WatchAdsProperty) {
            userData.push_back({name, value});
        }
    }
    D2DAnalytics::SetUserData(std::move(userData));
    SerializeManager::D2DSetCurrentUserLevel();
}

} // namespace purrlark

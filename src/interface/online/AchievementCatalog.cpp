/*
 * Builds the list of achievements with their texts and goals: the fixed entries first, then one
 * for each city but the bonus city. The goals are copied from the settings of AchievementsSystem
 * at the time of the call, so its instance must exist by then. An entry's name is the root of both
 * of its text keys.
 */
#include "interface/online/AchievementCatalog.h"

#include <fmt/core.h>

#include "data/localization/LocalizationManager.h"
#include "engine/core/Enum.h"
#include "services/achievements/AchievementsSystem.h"

namespace purrlark {

std::string AchievementEntry::Title() const {
    return Localize("achievements." + name);
}

std::string AchievementEntry::Description() const {
    constexpr std::string_view Placeholder = "{0}";
    std::string text = Localize("achievements." + name + "_how");
    // Only the first placeholder is replaced: with a goal of 50, "Feed {0} cats" becomes "Feed 50
    // cats". A text without one stays as it is.
    if (const auto place = text.find(Placeholder); place != std::string::npos) {
        text.replace(place, Placeholder.size(), std::to_string(goal));
    }
    return text;
}

std::vector<AchievementEntry> AchievementCatalog() {
    using enum AchievementType;
    constexpr int SecondsPerHour = 3600;
    const AchievementSettings& goals = AchievementsSystem::instance->settings;
    const auto id = AchievementsSystem::Achievement;

    // Entries without a third value keep the default goal. The time goal is turned from seconds
    // into hours, so 36000 is shown as 10.
    std::vector<AchievementEntry> entries{
        {id(FastFeed), "fast_feed"},
        {id(ThreeCatsSimult), "three_cats_simult"},
        {id(LastStepVictory), "last_step_victory"},
        {id(ComboPL), "combo_pl"},
        {id(CloudDissolve), "cloud_dissolve"},
        {id(LotMarksDestroyed), "lot_marks_destroyed", goals.LotMarksDestroyedCount},
        {id(CatsFeed), "cats_feed", goals.CatFeedCount},
        {id(BombUsed), "bomb_used", goals.BombUsedCount},
        {id(BonusUsing), "bonus_using", goals.BonusSpentCount},
        {id(ThreeStarLevelsCollect), "three_star_levels_collect", goals.ThreeStarLevelsCollectCount},
        {id(WeekPlaying), "week_playing"},
        {id(DailyTaskConsecutive), "daily_task_consecutive", goals.DailyTaskConsecutiveLength},
        {id(TimeSpent), "time_spent", goals.TimeSpentCountInSeconds / SecondsPerHour},
    };
    for (const City city : EnumValues<City>()) {
        if (city != City::BonusCity) {
            // The name carries the city's index, so index 2 gives "city_2" and the title key
            // "achievements.city_2". Only the Village's entry is not hidden at the start.
            entries.push_back({.id = AchievementsSystem::CityAchievement(city),
                               .name = fmt::format("city_{}", ToIndex(city)),
                               .startsHidden = city != City::Village});
        }
    }
    return entries;
}

} // namespace purrlark

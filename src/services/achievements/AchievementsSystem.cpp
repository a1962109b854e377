/*
 * Translates achievements and cities into platform ids and reports progress on them. Both
 * reporting methods do nothing until loginSuccessful is set, which Start does without waiting for
 * a sign-in.
 */
#include "services/achievements/AchievementsSystem.h"

#include "data/debug/DebugControlled.h"
#include "engine/core/Enum.h"
#include "engine/storage/Settings.h"
#include "platform/Platform.h"

namespace purrlark {
namespace {

// Types and cities share this one table, keyed by the enumerator's name, so a name must not occur
// in both enums with different ids.
std::string IdOf(std::string_view name) {
    const auto& ids = Platform::Current().deployment.achievementIds;
    const auto found = ids.find(std::string(name));
    return found != ids.end() ? found->second : std::string();
}

} // namespace

void AchievementsSystem::Wake() {
    if (ClaimPersistent()) {
        settings = LoadSettings<AchievementSettings>("AchievementSettings");
    }
}

std::string AchievementsSystem::Achievement(AchievementType type) {
    return IdOf(EnumName(type));
}

std::string AchievementsSystem::CityAchievement(City city) {
    return IdOf(EnumName(city));
}

void AchievementsSystem::OpenAchievement(AchievementType type) const {
    if (loginSuccessful) {
        Platform::Current().achievements.ReportProgress(Achievement(type), AchievementBoard::Complete);
    }
}

void AchievementsSystem::OpenCityAchievement(City city) const {
    // Cities past Berlin report nothing.
    if (!loginSuccessful || city > City::Berlin) {
        return;
    }
    AchievementBoard& board = Platform::Current().achievements;
    board.ReportProgress(CityAchievement(city), AchievementBoard::Complete);
    // Berlin closes the chain. Any earlier city also reports zero progress for its successor,
    // found by adding 1 to the index, so the order of the enumerators matters.
    if (city != City::Berlin) {
        board.ReportProgress(CityAchievement(static_cast<City>(ToIndex(city) + 1)), 0);
    }
}

Routine AchievementsSystem::Authenticate() {
    const Request request = Platform::Current().signIn->RequestToken();
    co_await request.WaitForEnd();
    // A failed request leaves the flag as it was, so it cannot stop reports that Start has already
    // allowed.
    loginSuccessful |= request.HasSucceeded();
    DebugControlled::Log(request.HasSucceeded() ? "AchievementsSystem : Authenticated!"
                                                : "AchievementsSystem : Not authenticated!");
}

} // namespace purrlark

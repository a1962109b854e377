/*
 * Gives buttons two plain actions: a cloud tap passes through AchievementsSystem and its started
 * check, while the list is opened directly on the platform, after being logged.
 */
#include "services/achievements/AchievementsManager.h"

#include "platform/Platform.h"
#include "services/achievements/AchievementsSystem.h"
#include "services/backend/FirebaseSystem.h"

namespace purrlark {

void AchievementsManager::RegisterCloudTap() {
    AchievementsSystem::instance->OpenAchievement(AchievementType::CloudDissolve);
}

void AchievementsManager::OpenPlayServicesUI() {
    FirebaseSystem::LogIfEnabled(AnalyticsEventType::OpenAchievementsPanel);
    Platform::Current().achievements.Show();
}

} // namespace purrlark

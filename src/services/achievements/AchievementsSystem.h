#pragma once

#include "data/settings/AchievementSettings.h"
#include "data/types/City.h"
#include "engine/scene/Singleton.h"
#include "services/achievements/AchievementType.h"

namespace purrlark {

// TODO: only the interface so far.
class AchievementsSystem : public Singleton<AchievementsSystem> {
public:
    AchievementSettings settings;

    void OpenAchievement(AchievementType) {}
    void OpenCityAchievement(City) {}

private:
    void Wake() override { ClaimPersistent(); }
};

} // namespace purrlark

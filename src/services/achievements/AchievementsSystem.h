#pragma once

#include <string>

#include "data/settings/AchievementSettings.h"
#include "data/types/City.h"
#include "engine/scene/Singleton.h"
#include "services/achievements/AchievementType.h"

namespace purrlark {

/// Reports achievements to the games service, signed in or not. Whoever calls has decided that one is earned.
class AchievementsSystem : public Singleton<AchievementsSystem> {
public:
    /// Nothing is reported before it has started.
    bool loginSuccessful = false;
    AchievementSettings settings;

    /// The service's ids; empty for what has none.
    static std::string Achievement(AchievementType type);
    static std::string CityAchievement(City city);

    void OpenAchievement(AchievementType type) const;
    /// Also reveals the next city's.
    void OpenCityAchievement(City city) const;

    void AuthenticateUser() { StartRoutine(Authenticate()); }

private:
    void Wake() override;
    void Start() override { loginSuccessful = true; }

    Routine Authenticate();
};

} // namespace purrlark

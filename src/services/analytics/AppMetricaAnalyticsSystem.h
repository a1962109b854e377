#pragma once

#include <string>

#include "engine/scene/Singleton.h"
#include "features/rewards/DailyReward.h"
#include "services/economy/LifeBuyType.h"

namespace purrlark {

enum class BonusType;

// TODO: only the interface so far.
class AppMetricaAnalyticsSystem : public Singleton<AppMetricaAnalyticsSystem> {
public:
    void SendStartLevelAppMetricaEvent(int /*levelIndex*/) {}
    void SendVictoryAppMetricaEvent(int /*starsCount*/, int /*continuationCounter*/, int /*totalScore*/,
                                    int /*stepsOrSecondsBeforeFinalMode*/) {}
    void SendDefeatAppMetricaEvent(int /*starsCount*/, int /*continuationCounter*/, int /*totalScore*/,
                                   int /*stepsOrSeconds*/, float /*orderCompletionValue*/,
                                   int /*orderMealsLeftCount*/) {}
    void SendStepsEndAppMetricaEvent(int /*endNumber*/) {}
    void SendBuyItemAppMetricaEvent(RewardType, BonusType, LifeBuyType, int /*count*/, SuperCatType) {}
    void SendCountOfDefeatsBeforeVictoryEvent(int /*levelIndex*/) {}
    void SendCountOfBuyExtraStepsBeforeVictoryEvent(int /*levelIndex*/) {}
    void SendUserInsistencyEvent() {}

private:
    void Wake() override { ClaimPersistent(); }
};

} // namespace purrlark

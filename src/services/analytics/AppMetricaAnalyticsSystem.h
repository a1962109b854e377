#pragma once

#include <string>

#include "engine/scene/Singleton.h"
#include "features/rewards/DailyReward.h"
#include "platform/analytics/EventValue.h"
#include "services/economy/LifeBuyType.h"

namespace purrlark {

enum class BonusType;
enum class SceneNameForSpecialEvent;

/// Builds the events of the channel with nested parameters, keyed by session or by level. Most go out a second time
/// under the signed-in player's id. It checks no switch: each sender decides.
class AppMetricaAnalyticsSystem : public Singleton<AppMetricaAnalyticsSystem> {
public:
    void LogEvent(std::string_view name, EventFields parameters) const;

    // The session

    void SendStartSessionAppMetricaEvent(int sessionIndex) const;
    void SendLastSessionLengthEvent() const;
    void SendStartLevelAppMetricaEvent(int levelIndex) const;
    void SendBuyItemAppMetricaEvent(RewardType rewardType, BonusType bonusType, LifeBuyType lifeBuyType, int count,
                                    SuperCatType superCatType) const;
    void SendBuyPromoKitAppMetricaEvent(const std::string& promoName) const;
    void SendOpenPromoPanelAppMetricaEvent(const std::string& promoName) const;
    void SendClosePromoPanelAppMetricaEvent(const std::string& promoName) const;
    void SendSceneOpenAppMetricaEvent(SceneNameForSpecialEvent specialEventMode) const;
    void SendDailyTaskRewardAppMetricaEvent() const;
    void SendAdWatchAppMetricaEvent() const;

    // The current level

    void SendVictoryAppMetricaEvent(int starsCount, int continuationCounter, int totalScore,
                                    int stepsOrSecondsBeforeFinalMode) const;
    void SendDefeatAppMetricaEvent(int starsCount, int continuationCounter, int totalScore, int stepsOrSeconds,
                                   float orderCompletionValue, int orderMealsLeftCount) const;
    void SendStepsEndAppMetricaEvent(int endNumber) const;
    void SendCountOfDefeatsBeforeVictoryEvent(int levelIndex) const;
    void SendCountOfBuyExtraStepsBeforeVictoryEvent(int levelIndex) const;

    // Local promotions and super cats

    void SendLocalPromoIsActiveEvent(const std::string& promoName) const;
    void SendLocalPromoIsViewedEvent(const std::string& promoName) const;
    void SendLocalPromoIsBoughtEvent(const std::string& promoName) const;
    void SendLocalPromoIsExpiredEvent(const std::string& promoName) const;
    void SendUsingExtraCatAbilityEvent(SuperCatType type) const;
    void SendPickedExtraCatAbilityEvent(SuperCatType type) const;
    void SendUpgradeExtraCatEvent(SuperCatType type) const;

    // The player. Both store which groups they have reported.

    void SendUserPropertiesEvent() const;
    void SendUserInsistencyEvent() const;

private:
    void Wake() override { ClaimPersistent(); }

    void LogWithUserCopy(const std::string& name, EventFields parameters) const;
    void LogInSession(EventValue content) const;
    void LogInLevel(const std::string& name, EventFields content) const;
};

} // namespace purrlark

/*
 * Builds trees of parameters from the inside out, one node around the next, and hands them to
 * AppMetrica. LogInSession and LogInLevel put an index at the root, and LogWithUserCopy then sends
 * the event plain and, when FirebaseSystem has a user id, again below that id. Promo, extra cat
 * and count-before-victory events call LogEvent directly and go out once. Much of the content is
 * read from managers and preferences during the call, so the moment a caller picks decides what is
 * reported. The two user property events also store the group they report, so that the same group
 * does not go out again.
 */
#include "services/analytics/AppMetricaAnalyticsSystem.h"

#include "board/level/Level.h"
#include "data/progress/SerializeManager.h"
#include "data/types/BonusType.h"
#include "engine/core/Clock.h"
#include "engine/core/Enum.h"
#include "engine/storage/Preferences.h"
#include "features/supercats/SuperCatAbilityManager.h"
#include "features/supercats/SuperCatSystem.h"
#include "gameplay/boosters/BonusManager.h"
#include "services/analytics/ValueGroups.h"
#include "services/backend/FirebaseSystem.h"
#include "services/economy/CoinsManager.h"
#include "services/economy/LifeController.h"
#include "services/sessions/SetScreenName.h"

namespace purrlark {
namespace {

/// A branch of the tree with one child.
EventFields Node(std::string_view name, EventValue value) {
    // The name is copied into a string of its own, because the view may point at a temporary, as
    // it does for the number's text in the overload below.
    return {{std::string(name), std::move(value)}};
}

EventFields Node(int key, EventValue value) {
    return Node(std::to_string(key), std::move(value));
}

// The counting function is a parameter so that owned and used boosters come out under the same
// three keys.
EventFields BoosterCounts(int (*count)(BonusType)) {
    return {{"Paw", count(BonusType::Paw)}, {"Bomb", count(BonusType::Bomb)}, {"Purrlark", count(BonusType::Purrlark)}};
}

EventFields PromoFields(const std::string& promoName) {
    return {{"Promo type", "InGamePromo"}, {"PromoID", promoName}};
}

std::string_view CurrentCatName() {
    return EnumName(SuperCatSystem::instance->CurrentCatType());
}

// The order fields land between the common ones and the playing time, so a victory has 11 fields
// and a defeat, with its two more, has 13. All but the parameters is read during the call. The
// time group comes from a preference, which has to be stored before this runs if it is to describe
// this level.
EventFields LevelResult(int starsCount, int continuationCounter, int totalScore, int stepsOrSeconds,
                        const EventFields& orderFields = {}) {
    EventFields result{{"Continuation counter", continuationCounter},
                       {"Score count", totalScore},
                       {"Star count", starsCount},
                       {"Steps/Seconds remains", stepsOrSeconds},
                       {"GoldFish count", CoinsManager::CoinsCount()},
                       {"Bonuses count", BoosterCounts(BonusManager::GetBonusCount)},
                       {"Bonuses used count", BoosterCounts(BonusManager::GetUsedBonusCount)},
                       {"Current SuperCat", CurrentCatName()},
                       {"SuperCat used count", SuperCatAbilityManager::SuperCatUsedCountOnCurrentLevel()},
                       {"Defeats on this level", SerializeManager::GetDefeatsCountForCurrentLevel()}};
    result.insert(result.end(), orderFields.begin(), orderFields.end());
    result.push_back({"Time of playing this level", ValueGroups::GetTimeGroup()});
    return result;
}

std::string_view DayOfWeek() {
    // The calendar's first day was a Monday.
    static constexpr std::string_view Names[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                 "Friday", "Saturday", "Sunday"};
    // The days since that Monday, modulo 7, index the table: 8 days give 1, which is Tuesday.
    return Names[(Clock::Now() - DateTime()).Days() % std::size(Names)];
}

} // namespace

void AppMetricaAnalyticsSystem::LogEvent(std::string_view name, EventFields parameters) const {
    AppMetricaAnalytics::ReportEvent(name, std::move(parameters));
}

void AppMetricaAnalyticsSystem::LogWithUserCopy(const std::string& name, EventFields parameters) const {
    // Copied here and moved only into the second event: a move at this point would leave the
    // user's copy without content.
    LogEvent(name, parameters);
    // FirebaseSystem::Authorize fills the id after a sign-in, and while it is empty only the plain
    // event goes out. The copy is two levels deeper, as in User, the id, Session, 3.
    if (const std::string& userId = FirebaseSystem::instance->currentUserID; !userId.empty()) {
        LogEvent("User", Node(userId, Node(name, std::move(parameters))));
    }
}

// Without a stored index the event is still sent, under the key "-1".
void AppMetricaAnalyticsSystem::LogInSession(EventValue content) const {
    LogWithUserCopy("Session", Node(Preferences::GetInt("SessionIndex", -1), std::move(content)));
}

// Victories, defeats and ends of steps share this one event and part below the level: a win on
// level 12 reads 12, Victory, then the result.
void AppMetricaAnalyticsSystem::LogInLevel(const std::string& name, EventFields content) const {
    LogWithUserCopy("Level Victory or Defeat (by level index)",
                    Node(SerializeManager::levelIndex(), Node(name, std::move(content))));
}

// Files the event under the index it is given and so does not use LogInSession: the result is the
// same whether or not the caller has stored the new index yet.
void AppMetricaAnalyticsSystem::SendStartSessionAppMetricaEvent(int sessionIndex) const {
    // Taken from the preference, while CurrentCatName asks the live SuperCatSystem, which has to
    // exist for that.
    const auto currentCat = static_cast<SuperCatType>(Preferences::GetInt("currentSuperCat"));
    EventFields stock{{"Life count", LifeController::LifesCount()},
                      {"GoldFish count", CoinsManager::CoinsCount()},
                      {"AdViews count", Preferences::GetInt("WatchAds")},
                      {"GoldFish spent total", CoinsManager::GetTotalSpentCount()},
                      {"Bonuses count", BoosterCounts(BonusManager::GetBonusCount)},
                      {"Current SuperCat", EnumName(currentCat)},
                      {"Played time (s)", Preferences::GetInt("timePlayedInSeconds")}};
    LogWithUserCopy("Session", Node(sessionIndex, std::move(stock)));
}

void AppMetricaAnalyticsSystem::SendLastSessionLengthEvent() const {
    // The first session has none before it to report. From the second on, the stored length goes
    // under the index before the current one: with 5 stored, it is filed under 4. So the new index
    // must already be stored, and the old length not yet replaced.
    if (const int sessionIndex = Preferences::GetInt("SessionIndex"); sessionIndex >= 2) {
        const std::string length = Preferences::GetString("SessionLength", "unknown");
        LogWithUserCopy("Session", Node(sessionIndex - 1, Node("Session length", length)));
    }
}

void AppMetricaAnalyticsSystem::SendStartLevelAppMetricaEvent(int levelIndex) const {
    // The lives are the leaf: level 12 begun with 5 lives reads Start level, 12, 5.
    LogInSession(Node("Start level", Node(levelIndex, LifeController::LifesCount())));
}

// Reports one item at most, and the order of the tests decides which: a life purchase wins
// whatever the reward type says. A bonus or a cat card whose own type is None matches no branch,
// and nothing is sent. The count matters for bonuses alone, as in Item Buy, Bonus, Bomb, 3.
void AppMetricaAnalyticsSystem::SendBuyItemAppMetricaEvent(RewardType rewardType, BonusType bonusType,
                                                           LifeBuyType lifeBuyType, int count,
                                                           SuperCatType superCatType) const {
    const auto report = [this](EventValue item) { LogInSession(Node("Item Buy", std::move(item))); };
    if (lifeBuyType != LifeBuyType::None) {
        report(Node("Lifes", EnumName(lifeBuyType)));
    } else if (rewardType == RewardType::Bonus && bonusType != BonusType::None) {
        report(Node("Bonus", Node(EnumName(bonusType), count)));
    } else if (rewardType == RewardType::Fridge) {
        // A fridge has no kind and no count, so a bare text stands where the others put a node.
        report("Fridge");
    } else if (rewardType == RewardType::SuperCatCard && superCatType != SuperCatType::None) {
        report(Node("SuperCat", EnumName(superCatType)));
    }
}

void AppMetricaAnalyticsSystem::SendBuyPromoKitAppMetricaEvent(const std::string& promoName) const {
    LogInSession(Node("PromoKit Buy", PromoFields(promoName)));
}

void AppMetricaAnalyticsSystem::SendOpenPromoPanelAppMetricaEvent(const std::string& promoName) const {
    LogInSession(Node("PromoPanel Open", PromoFields(promoName)));
}

void AppMetricaAnalyticsSystem::SendClosePromoPanelAppMetricaEvent(const std::string& promoName) const {
    LogInSession(Node("PromoPanel Close", PromoFields(promoName)));
}

void AppMetricaAnalyticsSystem::SendSceneOpenAppMetricaEvent(SceneNameForSpecialEvent specialEventMode) const {
    if (specialEventMode != SceneNameForSpecialEvent::None) {
        LogInSession(Node("Scene Open", EnumName(specialEventMode)));
    }
}

void AppMetricaAnalyticsSystem::SendDailyTaskRewardAppMetricaEvent() const {
    // The text is itself the leaf, directly below the session index.
    LogInSession("Daily Task Complete&Reward");
}

void AppMetricaAnalyticsSystem::SendAdWatchAppMetricaEvent() const {
    LogInSession("Ad Watch&Reward");
}

void AppMetricaAnalyticsSystem::SendVictoryAppMetricaEvent(int starsCount, int continuationCounter, int totalScore,
                                                           int stepsOrSecondsBeforeFinalMode) const {
    LogInLevel("Victory", LevelResult(starsCount, continuationCounter, totalScore, stepsOrSecondsBeforeFinalMode));
}

void AppMetricaAnalyticsSystem::SendDefeatAppMetricaEvent(int starsCount, int continuationCounter, int totalScore,
                                                          int stepsOrSeconds, float orderCompletionValue,
                                                          int orderMealsLeftCount) const {
    // Both values go out as text, unlike the numbers among the common fields: 0.5 is sent as
    // "0.5".
    const EventFields order{{"Order Completion Value (FUU-1)", fmt::format("{}", orderCompletionValue)},
                            {"Order Food Left Count (FUU-2)", std::to_string(orderMealsLeftCount)}};
    LogInLevel("Defeat", LevelResult(starsCount, continuationCounter, totalScore, stepsOrSeconds, order));
}

void AppMetricaAnalyticsSystem::SendStepsEndAppMetricaEvent(int endNumber) const {
    LogInLevel("Steps/seconds end", {{"Step/seconds end number", endNumber}, {"Current SuperCat", CurrentCatName()}});
}

// The count is the key and the level the leaf, the reverse of the level events: level 12 won after
// 3 defeats reads 3, 12. The defeats are those of the current level, whatever levelIndex says, so
// this has to be called while that level is still the current one.
void AppMetricaAnalyticsSystem::SendCountOfDefeatsBeforeVictoryEvent(int levelIndex) const {
    LogEvent("Number of Defeats Before The Victory",
             Node(SerializeManager::GetDefeatsCountForCurrentLevel(), std::to_string(levelIndex)));
}

void AppMetricaAnalyticsSystem::SendCountOfBuyExtraStepsBeforeVictoryEvent(int levelIndex) const {
    // Reads the live level, so Level::level has to be set when this is called.
    LogEvent("Number of Buy Extra Steps Before The Victory",
             Node(Level::level->continuationCounter, std::to_string(levelIndex)));
}

// The four promo events share one name and the promo as key, and differ only in the leaf that
// tells the state.
void AppMetricaAnalyticsSystem::SendLocalPromoIsActiveEvent(const std::string& promoName) const {
    LogEvent("Local Promo", Node(promoName, "Active"));
}

void AppMetricaAnalyticsSystem::SendLocalPromoIsViewedEvent(const std::string& promoName) const {
    LogEvent("Local Promo", Node(promoName, "Viewed"));
}

void AppMetricaAnalyticsSystem::SendLocalPromoIsBoughtEvent(const std::string& promoName) const {
    LogEvent("Local Promo", Node(promoName, "Bought"));
}

void AppMetricaAnalyticsSystem::SendLocalPromoIsExpiredEvent(const std::string& promoName) const {
    LogEvent("Local Promo", Node(promoName, "Expired"));
}

// The three extra cat events also share a name, but here the action is the key and the cat the
// leaf.
void AppMetricaAnalyticsSystem::SendUsingExtraCatAbilityEvent(SuperCatType type) const {
    LogEvent("Extra Cat", Node("Using Extra Cat Ability", EnumName(type)));
}

void AppMetricaAnalyticsSystem::SendPickedExtraCatAbilityEvent(SuperCatType type) const {
    LogEvent("Extra Cat", Node("Picked Extra Cat Ability", EnumName(type)));
}

void AppMetricaAnalyticsSystem::SendUpgradeExtraCatEvent(SuperCatType type) const {
    LogEvent("Extra Cat", Node("Upgrade Extra Cat", EnumName(type)));
}

// Rate, day and hour go out on every call. A purchase counter joins them only when its group is
// due, so the event holds three to six properties.
void AppMetricaAnalyticsSystem::SendUserPropertiesEvent() const {
    EventFields properties{{"User rate", ValueGroups::GetUserRateGroup()},
                           {"Day of week", DayOfWeek()},
                           {"Time of day", ValueGroups::GetTimeOfDayGroup()}};
    for (const auto& counter : ValueGroups::PurchaseCounters) {
        // The label has to be asked for before the group is stored: DueLabel wants a group below
        // the stored one, and after storing 2 the test 2 < 2 fails.
        if (const auto label = counter.DueLabel()) {
            Preferences::SetInt(counter.reportedGroupKey, counter.Group());
            properties.push_back({counter.metricaName, *label});
        }
    }
    LogWithUserCopy("User Properties", std::move(properties));
}

void AppMetricaAnalyticsSystem::SendUserInsistencyEvent() const {
    constexpr const char* ReportedGroupKey = "LastGroupInsistencyIndex";
    const int defeats = SerializeManager::GetDefeatsCountForCurrentLevel();
    // The index decides whether to report, and the label, from a table of its own, is what is
    // sent: 5 defeats give index 1 and "5+", while 4 give index 0 and send nothing.
    const int group = ValueGroups::GetUserInsistencyIndex(defeats);
    if (ValueGroups::IsReportDue(group, ReportedGroupKey)) {
        const std::string label = ValueGroups::GetUserInsistencyGroup(defeats);
        Preferences::SetInt(ReportedGroupKey, group);
        Preferences::SetString("insistency", label);
        LogWithUserCopy("User Properties", Node("User Insistency", label));
    }
}

} // namespace purrlark

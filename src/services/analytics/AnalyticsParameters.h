/*
 * Declares the keys, the parameter type and the builders that callers use to describe analytics
 * events. A caller picks the builder for its event, passes the list to GetEvent together with the
 * event's type, and gets back a name with its parameters. ToStrings gives the same list as
 * readable text. The lists are vectors, so the order chosen by a builder is kept.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/analytics/Channels.h"

namespace purrlark {

// A declaration is enough, since the task is passed by pointer.
class DailyTask;
// Declared without their values, which keeps their headers out of this one. Such a declaration
// implies int as the underlying type, so an enum defined with another type would no longer compile
// against it.
enum class AnalyticsEventType;
enum class BonusType;
enum class City;
enum class ExtraMarkType;
enum class SuperCatType;

/// The vocabulary of event parameters. Each function builds those of one kind of event, in the order they are sent.
namespace AnalyticsParameters {

// These keys are taken from the backend channel and not written out again, so they cannot drift
// apart from its own.
inline constexpr const char* ParameterLevel = BackendAnalytics::ParameterLevel;
inline constexpr const char* ParameterScore = BackendAnalytics::ParameterScore;
inline constexpr const char* ParameterValue = BackendAnalytics::ParameterValue;
inline constexpr const char* ParameterItemName = BackendAnalytics::ParameterItemName;
inline constexpr const char* ParameterItemCategory = BackendAnalytics::ParameterItemCategory;
inline constexpr const char* EventLevelUp = BackendAnalytics::EventLevelUp;
inline constexpr const char* LevelDefeat = "level_defeat";

/// One named number or text. A flag is sent as 1 or 0.
struct OpenParameter {
    // The builders fill this struct with braces, name first and value second, so the order of the
    // two fields matters.
    std::string name;
    EventValue value;

    const std::string& GetName() const { return name; }
    /// The value as text.
    std::string GetValue() const;
    /// "name = value".
    std::string ToString() const;
};

using Parameters = std::vector<OpenParameter>;
using NamedEvent = std::pair<std::string, Parameters>;

// Takes the parameters by value and moves them on, so a caller may hand over a temporary list
// without a copy.
NamedEvent GetEvent(AnalyticsEventType type, Parameters parameters);
std::vector<std::string> ToStrings(const Parameters& parameters);

OpenParameter LevelIndexParameter(int levelIndex);
OpenParameter CostParameter(int cost);
OpenParameter CountParameter(int count);
OpenParameter CoinCountParameter(int coinCount);
OpenParameter DailyRewardIDParameter(int rewardID);
OpenParameter FirstPlayingParameter(bool isFirstPlaying);
OpenParameter TutorialIndexParameter(int tutorialIndex);
OpenParameter CityParameter(City cityIndex);
OpenParameter SuperCatParameter(SuperCatType superCatType);
OpenParameter ExtraTypeParameter(ExtraMarkType extraType);
// The task may be null.
OpenParameter DailyTaskTypeParameter(const DailyTask* dailyTask);

// In purchases `coinCount` is the balance before the payment.
Parameters BonusUseParameter(int levelIndex, BonusType bonusType);
Parameters CombineExtraParameter(int levelIndex, ExtraMarkType extraTypeA, ExtraMarkType extraTypeB);
Parameters ExtraMarkInfoParameter(int levelIndex, ExtraMarkType extraType);
Parameters LevelCompletingInfoParameter(int levelIndex, int scoreCount, int starCount, int bonusesUsedCount,
                                        SuperCatType superCatType, bool isFirstPlaying, int coinCount);
Parameters BuyLifesOrFishesParameter(int cost, int count, int coinCount);
Parameters StartCompletedLevelParameter(int levelIndex, int lastOpenedLevelIndex);
Parameters DoubleRewardAdParameters(int rewardID, std::string_view rewardType, int rewardCount);
Parameters BuyBonusesParameter(int cost, BonusType bonusType, int count, bool boughtOnLevel, int levelIndex,
                               int coinCount);
Parameters BuySuperCatParameter(int cost, SuperCatType catType, int coinCount);
Parameters ContinueLevelParameter(int cost, BonusType bonusType, int levelIndex, int continuationCounter,
                                  int coinCount);
Parameters UseSuperCatParameter(int levelIndex, SuperCatType superCatType);
Parameters LongComboParameters(int levelIndex, int comboMultiplier);
Parameters QuitFromPlayingLevelParameters(int levelIndex, bool isFirstPlaying);

} // namespace AnalyticsParameters

} // namespace purrlark

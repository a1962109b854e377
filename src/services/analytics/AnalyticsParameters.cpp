/*
 * Builds the named values that go with analytics events and turns them into text. Small functions
 * make one parameter each and fix its key; the larger ones string these together into the list for
 * one event. Enum values are sent by their enumerator names, so renaming an enumerator changes
 * what is reported.
 */
#include "services/analytics/AnalyticsParameters.h"

#include <fmt/core.h>

#include "data/types/BonusType.h"
#include "data/types/City.h"
#include "data/types/ExtraMarkType.h"
#include "data/types/SimpleMarkType.h"
#include "engine/core/Enum.h"
#include "features/supercats/SuperCatType.h"
#include "features/tasks/DailyTask.h"
#include "services/analytics/AnalyticsEventType.h"

namespace purrlark::AnalyticsParameters {
namespace {

// A null task and any kind not listed here both give "undefined", so the parameter is never left
// out.
const char* DailyTaskTypeName(const DailyTask* task) {
    if (task != nullptr) {
        switch (task->kind) {
        case DailyTaskKind::StarCollect: return "starCollect";
        case DailyTaskKind::FirstAttempt: return "firstAttempt";
        case DailyTaskKind::CatTap: return "catTap";
        default: break;
        }
    }
    return "undefined";
}

} // namespace

std::string OpenParameter::GetValue() const {
    // Tries the whole number, then the fraction, and takes what remains as text.
    if (const auto* whole = std::get_if<std::int64_t>(&value.value)) {
        return std::to_string(*whole);
    }
    if (const auto* number = std::get_if<double>(&value.value)) {
        // The shortest text that reads back as the same number: 0.1 gives "0.1", where
        // std::to_string would give "0.100000".
        return fmt::format("{}", *number);
    }
    return std::get<std::string>(value.value);
}

std::string OpenParameter::ToString() const {
    // CostParameter(50) reads "cost = 50".
    return fmt::format("{} = {}", name, GetValue());
}

NamedEvent GetEvent(AnalyticsEventType type, Parameters parameters) {
    // The event's name is the enumerator's own, copied into a string; the parameters are moved in.
    return {std::string(EnumName(type)), std::move(parameters)};
}

std::vector<std::string> ToStrings(const Parameters& parameters) {
    // One text for each parameter, in the same order; an empty list gives an empty result.
    std::vector<std::string> texts;
    for (const OpenParameter& parameter : parameters) {
        texts.push_back(parameter.ToString());
    }
    return texts;
}

OpenParameter LevelIndexParameter(int levelIndex) {
    // The backend's own key for levels. Going through this function keeps the key the same in each
    // event that carries a level.
    return {ParameterLevel, levelIndex};
}

OpenParameter CostParameter(int cost) {
    return {"cost", cost};
}

OpenParameter CountParameter(int count) {
    return {"count", count};
}

OpenParameter CoinCountParameter(int coinCount) {
    return {"coinCount", coinCount};
}

OpenParameter DailyRewardIDParameter(int rewardID) {
    return {"rewardID", rewardID};
}

OpenParameter FirstPlayingParameter(bool isFirstPlaying) {
    // The flag becomes a number, so its text is "1" or "0".
    return {"isFirstPlaying", isFirstPlaying};
}

OpenParameter TutorialIndexParameter(int tutorialIndex) {
    return {"tutorialIndex", tutorialIndex};
}

OpenParameter CityParameter(City cityIndex) {
    return {"city", EnumName(cityIndex)};
}

OpenParameter SuperCatParameter(SuperCatType superCatType) {
    return {"superCatType", EnumName(superCatType)};
}

OpenParameter ExtraTypeParameter(ExtraMarkType extraType) {
    return {"extraType", EnumName(extraType)};
}

OpenParameter DailyTaskTypeParameter(const DailyTask* dailyTask) {
    // Accepts null, unlike a direct look at the task's kind.
    return {"dailyTaskType", DailyTaskTypeName(dailyTask)};
}

Parameters BonusUseParameter(int levelIndex, BonusType bonusType) {
    // The key "bonusType" is spelled out here, in BuyBonusesParameter and in
    // ContinueLevelParameter; the three must agree for bonuses to be compared across events.
    return {LevelIndexParameter(levelIndex), {"bonusType", EnumName(bonusType)}};
}

Parameters CombineExtraParameter(int levelIndex, ExtraMarkType extraTypeA, ExtraMarkType extraTypeB) {
    // The two marks keep the caller's order, so the same pair given the other way round is
    // reported as a different combination.
    return {
        LevelIndexParameter(levelIndex), {"extraTypeA", EnumName(extraTypeA)}, {"extraTypeB", EnumName(extraTypeB)}};
}

Parameters ExtraMarkInfoParameter(int levelIndex, ExtraMarkType extraType) {
    // The mark goes out as an item: its name is the item's name, and the fixed text "extraType" is
    // the category.
    return {LevelIndexParameter(levelIndex),
            {ParameterItemName, EnumName(extraType)},
            {ParameterItemCategory, "extraType"}};
}

Parameters LevelCompletingInfoParameter(int levelIndex, int scoreCount, int starCount, int bonusesUsedCount,
                                        SuperCatType superCatType, bool isFirstPlaying, int coinCount) {
    // The first four arguments are all int, so the compiler does not notice if two of them are
    // swapped by a caller.
    return {LevelIndexParameter(levelIndex), {ParameterScore, scoreCount},
            {"starCount", starCount},        {"bonusesUsedCount", bonusesUsedCount},
            SuperCatParameter(superCatType), FirstPlayingParameter(isFirstPlaying),
            CoinCountParameter(coinCount)};
}

Parameters BuyLifesOrFishesParameter(int cost, int count, int coinCount) {
    // Three numbers in a row: 50, 5 and 300 become cost = 50, count = 5 and coinCount = 300.
    return {CostParameter(cost), CountParameter(count), CoinCountParameter(coinCount)};
}

Parameters StartCompletedLevelParameter(int levelIndex, int lastOpenedLevelIndex) {
    // The first is the level being started, the second the last one opened: 3 and 10 describe a
    // return to an earlier level.
    return {LevelIndexParameter(levelIndex), {"lastOpenedLevelIndex", lastOpenedLevelIndex}};
}

Parameters DoubleRewardAdParameters(int rewardID, std::string_view rewardType, int rewardCount) {
    // The reward's type comes as text from the caller, while other types here are taken from an
    // enum.
    return {DailyRewardIDParameter(rewardID), {"rewardType", rewardType}, {"rewardCount", rewardCount}};
}

Parameters BuyBonusesParameter(int cost, BonusType bonusType, int count, bool boughtOnLevel, int levelIndex,
                               int coinCount) {
    // The level is sent whether or not the purchase was made on one; boughtOnLevel tells the two
    // cases apart.
    return {CostParameter(cost),
            {"bonusType", EnumName(bonusType)},
            CountParameter(count),
            {"boughtOnLevel", boughtOnLevel},
            LevelIndexParameter(levelIndex),
            CoinCountParameter(coinCount)};
}

Parameters BuySuperCatParameter(int cost, SuperCatType catType, int coinCount) {
    return {CostParameter(cost), SuperCatParameter(catType), CoinCountParameter(coinCount)};
}

Parameters ContinueLevelParameter(int cost, BonusType bonusType, int levelIndex, int continuationCounter,
                                  int coinCount) {
    // Carries no count, unlike a purchase of bonuses, but adds how many times the level has been
    // continued.
    return {CostParameter(cost),
            {"bonusType", EnumName(bonusType)},
            LevelIndexParameter(levelIndex),
            {"continuationCounter", continuationCounter},
            CoinCountParameter(coinCount)};
}

Parameters UseSuperCatParameter(int levelIndex, SuperCatType superCatType) {
    return {LevelIndexParameter(levelIndex), SuperCatParameter(superCatType)};
}

Parameters LongComboParameters(int levelIndex, int comboMultiplier) {
    return {LevelIndexParameter(levelIndex), {"comboMultiplier", comboMultiplier}};
}

Parameters QuitFromPlayingLevelParameters(int levelIndex, bool isFirstPlaying) {
    // Reuses the flag's key from LevelCompletingInfoParameter, so quits and completions can be
    // split in the same way.
    return {LevelIndexParameter(levelIndex), FirstPlayingParameter(isFirstPlaying)};
}

} // namespace purrlark::AnalyticsParameters

#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/storage/Record.h"
#include "features/supercats/SuperCatType.h"

namespace purrlark {

/// The preferences that travel with a cloud save.
///
/// It has a value for every key, so restoring one turns absent keys into placeholders. Read dates with
/// Preferences::GetDate(), and the two keys whose placeholders look like real values with the functions below.
struct PlayerPrefsSerializable {
    int CoinsCount = 0;
    int PurrlarkBonusCount = 0;
    int BombBonusCount = 0;
    int PawBonusCount = 0;
    int CityIndex = 0;
    int LifesCount = 5;
    int infiniteLifesMode = 0;
    int notFirstStart = 0;
    std::string lastLifesUpdateTime;
    int VisitorsFedCount = 0;
    int BombUsedCount = 0;
    int currentSuperCat = 0;
    int BonusUsedCount = 0;
    int LastDailyTask = -1;
    int DailyTaskDayLength = 0;
    std::string DailyTaskLastFinishedDate;
    int cheatsWereUsed = 0;
    int playerWasOnSuperCatScene = 0;
    int superCatCardTutorialWasSeen = 0;
    int hadRatedTheGame = 0;
    int SessionIndex = 0;
    int GoldfishTotalSpent = 0;
    int WatchAds = 0;
    std::string LastOnlineDate;
    std::string BuyerType = "NotPaying";
    int LastGroupExtraStepsIndex = 0;
    int LastGroupBonusBuyIndex = 0;
    int LastGroupLifesBuyIndex = 0;
    int LastGroupInsistencyIndex = 0;
    std::string insistency = "0-4";
    int ContinuationsCounter = 0;
    int IsAutoSynchActive = 0;
    std::string IsFirstPurchase = "false";
    int GoldfishDenomination = 0;
    std::string BonusCityStartDateTime;
    std::string BonusCityExpireDate;
    int BonusCityIsFinished = 0;
    int PawGiven = 0;
    int BombGiven = 0;
    int PLGiven = 0;

    /// Fills every field from the preferences.
    void AutoGet();
    /// Stores every field in the preferences.
    void SaveToLocal() const;

    void Fields(Archive& archive);
};

/// Nothing while the bonus city has never been planned.
std::optional<DateTime> StoredBonusCityExpireDate();
/// Frank, until another cat has been chosen.
SuperCatType StoredCurrentSuperCat();

} // namespace purrlark

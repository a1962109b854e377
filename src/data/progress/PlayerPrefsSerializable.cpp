#include "data/progress/PlayerPrefsSerializable.h"

#include "engine/core/Clock.h"
#include "engine/storage/Preferences.h"

namespace purrlark {
namespace {

/// Calls `visit(field, jsonKey, preferenceKey)` for each field, in the order of the document.
template <class Snapshot, class Visit>
void ForEachField(Snapshot& snapshot, Visit visit) {
    const auto field = [&](auto& value, std::string_view key) { visit(value, key, key); };
    field(snapshot.CoinsCount, "CoinsCount");
    field(snapshot.PurrlarkBonusCount, "PurrlarkBonusCount");
    field(snapshot.BombBonusCount, "BombBonusCount");
    field(snapshot.PawBonusCount, "PawBonusCount");
    field(snapshot.CityIndex, "CityIndex");
    field(snapshot.LifesCount, "LifesCount");
    field(snapshot.infiniteLifesMode, "infiniteLifesMode");
    field(snapshot.notFirstStart, "notFirstStart");
    field(snapshot.lastLifesUpdateTime, "lastLifesUpdateTime");
    field(snapshot.VisitorsFedCount, "VisitorsFedCount");
    field(snapshot.BombUsedCount, "BombUsedCount");
    field(snapshot.currentSuperCat, "currentSuperCat");
    field(snapshot.BonusUsedCount, "BonusUsedCount");
    field(snapshot.LastDailyTask, "LastDailyTask");
    field(snapshot.DailyTaskDayLength, "DailyTaskDayLength");
    field(snapshot.DailyTaskLastFinishedDate, "DailyTaskLastFinishedDate");
    field(snapshot.cheatsWereUsed, "cheatsWereUsed");
    visit(snapshot.playerWasOnSuperCatScene, "playerWasOnSuperCatScene", "PlayerWasOnSuperCatScene");
    visit(snapshot.superCatCardTutorialWasSeen, "superCatCardTutorialWasSeen", "SuperCatCardTutorialWasSeen");
    field(snapshot.hadRatedTheGame, "hadRatedTheGame");
    field(snapshot.SessionIndex, "SessionIndex");
    field(snapshot.GoldfishTotalSpent, "GoldfishTotalSpent");
    field(snapshot.WatchAds, "WatchAds");
    field(snapshot.LastOnlineDate, "LastOnlineDate");
    field(snapshot.BuyerType, "BuyerType");
    field(snapshot.LastGroupExtraStepsIndex, "LastGroupExtraStepsIndex");
    field(snapshot.LastGroupBonusBuyIndex, "LastGroupBonusBuyIndex");
    field(snapshot.LastGroupLifesBuyIndex, "LastGroupLifesBuyIndex");
    field(snapshot.LastGroupInsistencyIndex, "LastGroupInsistencyIndex");
    field(snapshot.insistency, "insistency");
    field(snapshot.ContinuationsCounter, "ContinuationsCounter");
    field(snapshot.IsAutoSynchActive, "IsAutoSynchActive");
    field(snapshot.IsFirstPurchase, "IsFirstPurchase");
    field(snapshot.GoldfishDenomination, "GoldfishDenomination");
    visit(snapshot.BonusCityStartDateTime, "BonusCityStartDateTime", "bonusCityStartDateTime");
    visit(snapshot.BonusCityExpireDate, "BonusCityExpireDate", "bonusCityExpireDate");
    field(snapshot.BonusCityIsFinished, "BonusCityIsFinished");
    field(snapshot.PawGiven, "PawGiven");
    field(snapshot.BombGiven, "BombGiven");
    field(snapshot.PLGiven, "PLGiven");
}

void Fetch(std::string_view key, int& value) {
    value = Preferences::GetInt(key, value);
}

void Fetch(std::string_view key, std::string& value) {
    value = Preferences::GetString(key, value);
}

void Store(std::string_view key, int value) {
    Preferences::SetInt(key, value);
}

void Store(std::string_view key, const std::string& value) {
    Preferences::SetString(key, value);
}

} // namespace

void PlayerPrefsSerializable::AutoGet() {
    const DateTime now = Clock::Now();
    *this = {};
    DailyTaskLastFinishedDate = now.Date().ToString();
    LastOnlineDate = now.ToString();
    BonusCityStartDateTime = now.ToString();
    BonusCityExpireDate = DateTime().ToString();
    ForEachField(*this, [](auto& value, std::string_view, std::string_view key) { Fetch(key, value); });
}

void PlayerPrefsSerializable::SaveToLocal() const {
    ForEachField(*this, [](const auto& value, std::string_view, std::string_view key) { Store(key, value); });
}

void PlayerPrefsSerializable::Fields(Archive& archive) {
    ForEachField(*this, [&](auto& value, std::string_view key, std::string_view) { archive.Field(key, value); });
}

std::optional<DateTime> StoredBonusCityExpireDate() {
    const auto date = Preferences::GetDate("bonusCityExpireDate");
    return date && date->Year() > 1 ? date : std::nullopt;
}

SuperCatType StoredCurrentSuperCat() {
    const auto cat = static_cast<SuperCatType>(Preferences::GetInt("currentSuperCat"));
    return cat == SuperCatType::None || EnumName(cat).empty() ? SuperCatType::Frank : cat;
}

} // namespace purrlark

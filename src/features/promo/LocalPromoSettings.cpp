/*
 * Loads and checks the designers' offers, decides whether one may be shown to this player, and
 * tracks its life. The conditions compare the offer's limits with preferences, progress and the
 * server time in `NowDateTime`, which must be set first. Changes to its finish or its end go
 * straight to the promotion history, from which PromoManager restores them.
 */
#include "features/promo/LocalPromoSettings.h"

#include <fmt/core.h>

#include <set>

#include "data/progress/SerializeManager.h"
#include "engine/storage/Preferences.h"
#include "features/promo/ABTestSystem.h"
#include "features/promo/PromoManager.h"
#include "services/backend/ProgressSystem.h"

namespace purrlark {
namespace {

int MinutesPlayed() {
    // Whole minutes: 119 seconds played count as 1.
    return ProgressSystem::TimePlayedInSeconds() / 60;
}

int SessionIndex() {
    return Preferences::GetInt("SessionIndex");
}

} // namespace

void LocalPromoSettings::Fields(Archive& archive) {
    constexpr int MostLevel = ProgressFile::MainLevelCount;
    archive.Field("promoName", PromoName);
    archive.Field("typeOfPromo", TypeOfPromo);
    archive.Field("shortContentString", ShortContentString);
    archive.Field("commentLocId", Comment);
    archive.Field("costForIngamePromo", CostForIngamePromo, Bounds{0, PromoExtensions::MostOfOneReward});
    archive.Field("weight", Weight, Bounds{1, 1000});
    PURRLARK_BOUNDED(archive, MinIngameTime, 0, Unlimited);
    PURRLARK_BOUNDED(archive, MaxIngameTime, 0, Unlimited);
    PURRLARK_BOUNDED(archive, MinSessionCount, 0, Unlimited);
    PURRLARK_BOUNDED(archive, MaxSessionCount, 0, Unlimited);
    PURRLARK_BOUNDED(archive, MinOpenedLevel, 1, MostLevel);
    PURRLARK_BOUNDED(archive, ClosedLevel, 2, Unlimited);
    PURRLARK_BOUNDED(archive, DefeatsCountForLevel, 0, 100);
    // Up to a year.
    PURRLARK_BOUNDED(archive, ExpireMinuteTime, 1, 525'600);
    PURRLARK_FIELDS(archive, MinStartDateTime, IsForcedOpen, OnlyNow);
    PURRLARK_BOUNDED(archive, NotIngameDays, 0, 365);
    PURRLARK_FIELDS(archive, ViewToBuyerType, ABTestGroup);
    // Both start at 0, which their bounds exclude, so a value still at 0 here was never read.
    archive.Require(Weight > 0, "weight", "is missing");
    archive.Require(ExpireMinuteTime > 0, "ExpireMinuteTime", "is missing");
}

void LocalPromoCatalog::Fields(Archive& archive) {
    PURRLARK_FIELDS(archive, testingDebugPromo, localPromoSettings);
    // The views point into localPromoSettings, which must not change while this set is in use.
    std::set<std::string_view> names;
    std::set<int> weights;
    for (std::size_t i = 0; i < localPromoSettings.size(); ++i) {
        const LocalPromoSettings& offer = localPromoSettings[i];
        const std::string field = fmt::format("localPromoSettings[{}]", i);
        // The name is the key in the promotion history, so two offers sharing one would overwrite
        // each other's state.
        archive.Require(names.insert(offer.PromoName).second, field + ".promoName", "is that of another offer");
        // The heaviest candidate wins, and equal weights would leave the choice to the order of
        // the list.
        archive.Require(weights.insert(offer.Weight).second, field + ".weight", "is that of another offer");
        // A copy, because the check fills `Content` and the offer is const here.
        LocalPromoSettings complete = offer;
        bool isComplete = false;
        try {
            isComplete = complete.AllFieldsIsNotEmpty();
        } catch (const DataError& error) {
            // Turns the kit's error into one that names the offer's place in the catalog.
            archive.Fail(field + ".shortContentString", error.what());
        }
        archive.Require(isComplete, field, "needs a name, a comment, a type, a kit and a cost");
    }
}

DateTime LocalPromoSettings::GetFinishDateTime() {
    // A stored finish wins, so the countdown goes on across runs instead of starting again.
    if (const auto stored = DateTime::Parse(FinishDateTimeString)) {
        return *stored;
    }
    // With `NowDateTime` at 12:00 and 90 minutes of life, the offer finishes at 13:30.
    const DateTime finish = NowDateTime + TimeSpan::FromMinutes(ExpireMinuteTime);
    FinishDateTimeString = finish.ToString();
    // Must follow the assignment above, since the history copies FinishDateTimeString from this
    // object.
    PromoManager::SaveToHistory(*this);
    return finish;
}

void LocalPromoSettings::Deactivate() {
    // This flag bars the offer from selection, and PromoManager's waiting routine hides the button
    // when it sees it.
    IsUsedOrExpired = true;
    IsActive = false;
    PromoManager::SaveToHistory(*this);
}

void LocalPromoSettings::SetDynamicVariablesFromContainer(const LocalPromoContainer& container) {
    FinishDateTimeString = container.FinishDateTimeString;
    IsUsedOrExpired = container.IsUsedOrExpired;
    IsActive = container.IsActive;
}

LocalPromoContainer LocalPromoSettings::ToContainer() const {
    // Filled by position, so the order must match the fields of LocalPromoContainer.
    return {PromoName, FinishDateTimeString, IsUsedOrExpired, IsActive, WasSeen};
}

bool LocalPromoSettings::AllConditionsIsTrue() {
    // The kit check goes first, so `Content` is filled even when a later condition fails. The rest
    // stop at the first failure.
    return AllFieldsIsNotEmpty() && ABGroupIsValidOrEmpty() && IsRightBuyerType() && IsNotExpire() &&
           IsPlayedMinTime() && IsNotPlayedMaxTime() && IsPlayedMinSessions() && IsNotPlayedMaxSessions() &&
           IsOpenedMinLevel() && IsClosedLevel() && IsHaveDefeatsCount() && DateIsStarted() && IsEnoughOfflineDays();
}

bool LocalPromoSettings::AllFieldsIsNotEmpty() {
    CalculateContent();
    return !PromoName.empty() && !Comment.empty() && TypeOfPromo != PromoType::None && !Content.empty() &&
           CostForIngamePromo >= 0;
}

bool LocalPromoSettings::IsNotExpire() {
    // IsActive is tested first, because asking an offer that is not active for its finish would
    // start its life.
    const bool hasExpired = IsActive && GetFinishDateTime() <= NowDateTime;
    if (hasExpired) {
        Deactivate();
    }
    return !hasExpired;
}

bool LocalPromoSettings::ABGroupIsValidOrEmpty() const {
    return ABTestGroup.empty() || ABTestSystem::UserInGroup(ABTestGroup);
}

bool LocalPromoSettings::IsRightBuyerType() const {
    // The preference holds the enumerator's name, so renaming one would orphan the values already
    // saved.
    return ViewToBuyerType == BuyerType::All || EnumName(ViewToBuyerType) == Preferences::GetString(BuyerTypeKey);
}

bool LocalPromoSettings::IsPlayedMinTime() const {
    return MinutesPlayed() >= MinIngameTime;
}

bool LocalPromoSettings::IsNotPlayedMaxTime() const {
    return MinutesPlayed() <= MaxIngameTime;
}

bool LocalPromoSettings::IsPlayedMinSessions() const {
    return SessionIndex() >= MinSessionCount;
}

bool LocalPromoSettings::IsNotPlayedMaxSessions() const {
    return SessionIndex() <= MaxSessionCount;
}

bool LocalPromoSettings::IsOpenedMinLevel() const {
    return SerializeManager::GetLastOpenedIndex() >= MinOpenedLevel;
}

bool LocalPromoSettings::IsClosedLevel() const {
    // With MinOpenedLevel 5 and ClosedLevel 10, a last opened level from 5 to 9 passes both
    // checks.
    return SerializeManager::GetLastOpenedIndex() < ClosedLevel;
}

bool LocalPromoSettings::IsHaveDefeatsCount() const {
    return Preferences::GetInt(ProgressFile::MaxDefeatsKey) >= DefeatsCountForLevel;
}

bool LocalPromoSettings::IsEnoughOfflineDays() const {
    // An offer that asks for no absence must not fail because the clock was set back.
    const auto lastOnline = Preferences::GetDate(LastOnlineKey);
    // Days are compared with their fraction, so 2.9 days away do not satisfy 3. Without a stored
    // date, an offer that asks for absence fails.
    return NotIngameDays <= 0 || (lastOnline && (Clock::Now() - *lastOnline).TotalDays() >= NotIngameDays);
}

} // namespace purrlark

/*
 * Moves the player's preferences into a snapshot, back to the store, and through an archive. All
 * three directions walk the same list in ForEachField, each with a visitor that picks the names
 * and bounds it needs, so a field added to the list is covered by them all. AutoGet puts defaults
 * in place before it reads, because a key that the store lacks leaves its field as it was.
 */
#include "data/progress/PlayerPrefsSerializable.h"

#include <limits>

#include "engine/core/Clock.h"
#include "engine/storage/Preferences.h"
#include "gameplay/boosters/BonusManager.h"
#include "services/economy/CoinsManager.h"

namespace purrlark {
namespace {

// The upper end is the largest int, so in effect this range shuts out negative numbers only.
constexpr Bounds Count{0, std::numeric_limits<int>::max()};
constexpr Bounds Goldfish{0, CoinsManager::MostGoldfish};
constexpr Bounds Boosters{0, BonusManager::MostOfEach};

/// Calls `visit(field, jsonKey, preferenceKey, bounds)` for each field, in the order of the document. The counts have
/// bounds, which the lives' maximum narrows when they are loaded.
template <class Snapshot, class Visit>
void ForEachField(Snapshot& snapshot, Visit visit) {
    // These two helpers use one name for both the document and the preferences. The entries that
    // call `visit` directly are those whose two names differ, in the case of the first letter.
    const auto field = [&](auto& value, std::string_view key) { visit(value, key, key, std::nullopt); };
    const auto count = [&](auto& value, std::string_view key, Bounds bounds) { visit(value, key, key, bounds); };
    count(snapshot.CoinsCount, "CoinsCount", Goldfish);
    count(snapshot.PurrlarkBonusCount, "PurrlarkBonusCount", Boosters);
    count(snapshot.BombBonusCount, "BombBonusCount", Boosters);
    count(snapshot.PawBonusCount, "PawBonusCount", Boosters);
    field(snapshot.CityIndex, "CityIndex");
    count(snapshot.LifesCount, "LifesCount", Count);
    field(snapshot.infiniteLifesMode, "infiniteLifesMode");
    field(snapshot.notFirstStart, "notFirstStart");
    field(snapshot.lastLifesUpdateTime, "lastLifesUpdateTime");
    count(snapshot.VisitorsFedCount, "VisitorsFedCount", Count);
    count(snapshot.BombUsedCount, "BombUsedCount", Count);
    // This number has no bounds here. StoredCurrentSuperCat checks it when it is read for use.
    field(snapshot.currentSuperCat, "currentSuperCat");
    count(snapshot.BonusUsedCount, "BonusUsedCount", Count);
    field(snapshot.LastDailyTask, "LastDailyTask");
    count(snapshot.DailyTaskDayLength, "DailyTaskDayLength", Count);
    field(snapshot.DailyTaskLastFinishedDate, "DailyTaskLastFinishedDate");
    field(snapshot.cheatsWereUsed, "cheatsWereUsed");
    visit(snapshot.playerWasOnSuperCatScene, "playerWasOnSuperCatScene", "PlayerWasOnSuperCatScene", std::nullopt);
    visit(snapshot.superCatCardTutorialWasSeen, "superCatCardTutorialWasSeen", "SuperCatCardTutorialWasSeen",
          std::nullopt);
    field(snapshot.hadRatedTheGame, "hadRatedTheGame");
    count(snapshot.SessionIndex, "SessionIndex", Count);
    count(snapshot.GoldfishTotalSpent, "GoldfishTotalSpent", Count);
    count(snapshot.WatchAds, "WatchAds", Count);
    field(snapshot.LastOnlineDate, "LastOnlineDate");
    field(snapshot.BuyerType, "BuyerType");
    field(snapshot.LastGroupExtraStepsIndex, "LastGroupExtraStepsIndex");
    field(snapshot.LastGroupBonusBuyIndex, "LastGroupBonusBuyIndex");
    field(snapshot.LastGroupLifesBuyIndex, "LastGroupLifesBuyIndex");
    field(snapshot.LastGroupInsistencyIndex, "LastGroupInsistencyIndex");
    field(snapshot.insistency, "insistency");
    count(snapshot.ContinuationsCounter, "ContinuationsCounter", Count);
    field(snapshot.IsAutoSynchActive, "IsAutoSynchActive");
    field(snapshot.IsFirstPurchase, "IsFirstPurchase");
    field(snapshot.GoldfishDenomination, "GoldfishDenomination");
    visit(snapshot.BonusCityStartDateTime, "BonusCityStartDateTime", "bonusCityStartDateTime", std::nullopt);
    // StoredBonusCityExpireDate reads this preference by its own copy of the key, so the two must
    // change together.
    visit(snapshot.BonusCityExpireDate, "BonusCityExpireDate", "bonusCityExpireDate", std::nullopt);
    field(snapshot.BonusCityIsFinished, "BonusCityIsFinished");
    count(snapshot.PawGiven, "PawGiven", Count);
    count(snapshot.BombGiven, "BombGiven", Count);
    count(snapshot.PLGiven, "PLGiven", Count);
}

void Fetch(std::string_view key, int& value, std::optional<Bounds> bounds) {
    // The field's present value is the fallback for a missing key.
    value = bounds ? Preferences::GetInt(key, value, *bounds) : Preferences::GetInt(key, value);
}

// A text has no range; the unused parameter lets one visitor call either overload.
void Fetch(std::string_view key, std::string& value, std::optional<Bounds>) {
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
    // The dates are set after the reset, which would wipe them, and before the visit, which uses
    // them as fallbacks: with no LastOnlineDate stored, the field keeps the present time.
    DailyTaskLastFinishedDate = now.Date().ToString();
    LastOnlineDate = now.ToString();
    BonusCityStartDateTime = now.ToString();
    BonusCityExpireDate = DateTime().ToString();
    ForEachField(*this, [](auto& value, std::string_view, std::string_view key, std::optional<Bounds> bounds) {
        Fetch(key, value, bounds);
    });
}

void PlayerPrefsSerializable::SaveToLocal() const {
    // Every listed field is written, defaults included, and the bounds are not applied: a value
    // goes to the store as it stands.
    ForEachField(*this, [](const auto& value, std::string_view, std::string_view key, std::optional<Bounds>) {
        Store(key, value);
    });
}

void PlayerPrefsSerializable::Fields(Archive& archive) {
    ForEachField(*this, [&](auto& value, std::string_view key, std::string_view, std::optional<Bounds> bounds) {
        // Texts pass through this visitor too. Whether `bounds` is set is known only at run time,
        // so a plain `if` would still compile the bounded call for them; `if constexpr` drops it.
        if constexpr (detail::HoldsNumbers<std::remove_cvref_t<decltype(value)>>::value) {
            if (bounds) {
                archive.Field(key, value, *bounds);
                // Without this return the same key would go to the archive a second time,
                // unbounded.
                return;
            }
        }
        archive.Field(key, value);
    });
}

std::optional<DateTime> StoredBonusCityExpireDate() {
    const auto date = Preferences::GetDate("bonusCityExpireDate");
    // A date in year 1 counts as none, just like a missing one.
    return date && date->Year() > 1 ? date : std::nullopt;
}

SuperCatType StoredCurrentSuperCat() {
    const auto cat = static_cast<SuperCatType>(Preferences::GetInt("currentSuperCat"));
    // None and numbers that have no name in the enum both become Frank, so a caller need not
    // handle either.
    return cat == SuperCatType::None || EnumName(cat).empty() ? SuperCatType::Frank : cat;
}

} // namespace purrlark

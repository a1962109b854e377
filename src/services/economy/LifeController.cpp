/*
 * Regrows lives from a stored moment instead of a running timer. CheckingForRestore() compares
 * that moment with the clock, adds a life for each full period gone by and moves the moment on by
 * the time used. Infinite mode is timed from the same moment, which is set to now when the mode is
 * turned on. Count and mode are also held in memory, so LoadDataFromPlayerPrefs() must run again
 * when the preferences are replaced.
 */
#include "services/economy/LifeController.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/debug/DebugControlled.h"
#include "data/types/BonusType.h"
#include "engine/core/Clock.h"
#include "engine/storage/Preferences.h"
#include "interface/counters/DeltaTimeText.h"
#include "interface/sound/SoundSystem.h"
#include "services/analytics/AppMetricaAnalyticsSystem.h"
#include "services/backend/FirebaseSystem.h"
#include "services/economy/CoinsManager.h"
#include "services/economy/GoldfishPurchase.h"

namespace purrlark {
namespace {

constexpr const char* CountKey = "LifesCount";
constexpr const char* InfiniteKey = "infiniteLifesMode";
constexpr const char* UpdateTimeKey = "lastLifesUpdateTime";

void StoreUpdateTime(DateTime time) {
    Preferences::SetString(UpdateTimeKey, time.ToString());
}

/// The moment from which the next life is counted. One in the future, left by a clock that was set back, would hold
/// the lives up until then, so it counts as now.
DateTime StoredUpdateTime(DateTime now) {
    const auto stored = DateTime::Parse(Preferences::GetString(UpdateTimeKey));
    // With no readable date stored, counting starts now.
    return std::min(stored.value_or(now), now);
}

void ReportRestore(int price, int count) {
    Preferences::Increment("LifesBuyCounter");
    // The price has already been paid, so it is added back: 150 left after a price of 100 is
    // reported as 250 before.
    const int balanceBefore = CoinsManager::CoinsCount() + price;
    GoldfishPurchase{.id = "Simple Lifes",
                     .type = "Lifes",
                     .amount = 5,
                     .price = price,
                     .itemName = "Lifes",
                     .event = AnalyticsEventType::BuyLifes,
                     .parameters = AnalyticsParameters::BuyLifesOrFishesParameter(price, count, balanceBefore)}
        .Report();
    if (DebugControlled::settings.enableAppMetricaEvents) {
        AppMetricaAnalyticsSystem::instance->SendBuyItemAppMetricaEvent(RewardType::None, BonusType::None,
                                                                        LifeBuyType::SimpleLife, 1, SuperCatType::None);
    }
}

} // namespace

void LifeController::Wake() {
    // These are copied before CheckingForRestore() runs, because it measures by minutesToRestore
    // and starts timerText.
    minutesToRestore = MinutesToRestore;
    costToRestoreAllLifes = lifeRestoreItem.Cost;
    timerText = TimerText;
    LoadDataFromPlayerPrefs();
    CheckingForRestore();
}

void LifeController::LoadDataFromPlayerPrefs() {
    // Set before StoreCount() raises its event, or a listener that asks for the count would load
    // everything again.
    wasInitialized = true;
    // A configured maximum of zero or less is ignored, and the one already in force stays.
    if (const int configured = DataManager::instance->commonSettings.lifesMaximum; configured > 0) {
        maximum = configured;
    }
    // Read before the count, so that listeners told of the count already see the right mode. A
    // missing count means full lives.
    infiniteMode = Preferences::GetInt(InfiniteKey) == 1;
    StoreCount(Preferences::GetInt(CountKey, maximum, Bounds{0, static_cast<double>(maximum)}));
}

void LifeController::EnsureLoaded() {
    if (!wasInitialized) {
        LoadDataFromPlayerPrefs();
    }
}

void LifeController::StoreCount(int count) {
    lifesCount = count;
    Preferences::SetInt(CountKey, count);
    OnLifesChanged.Raise();
}

int LifeController::LifesCount() {
    EnsureLoaded();
    return lifesCount;
}

int LifeController::lifesMaximum() {
    EnsureLoaded();
    return maximum;
}

bool LifeController::InfiniteMode() {
    EnsureLoaded();
    return infiniteMode;
}

void LifeController::CheckingForRestore() {
    const DateTime now = Clock::Now();
    DateTime updateTime = StoredUpdateTime(now);
    // InfiniteMode() also makes sure the data is loaded, so the code below can use the fields
    // directly.
    if (InfiniteMode() && (now - updateTime).TotalHours() >= InfiniteModeHours) {
        infiniteMode = false;
        Preferences::SetInt(InfiniteKey, 0);
        OnLifesChanged.Raise();
    }

    const TimeSpan period = TimeSpan::FromMinutes(minutesToRestore);
    // With a period of 30 minutes, 2 of 5 lives and a moment 70 minutes old, two lives are added
    // and the remaining 10 minutes count towards the next. Even a period of zero ends the loop,
    // because each pass brings the count nearer the maximum.
    while (!infiniteMode && lifesCount < maximum && now - updateTime >= period) {
        Increment();
        updateTime = updateTime + period;
    }
    DeltaTime = now - updateTime;
    StoreUpdateTime(updateTime);

    if (timerText) {
        timerText->CheckEnabled();
        timerText->StartChecking();
    }
}

void LifeController::Increment(int value) {
    // LifesCount() loads the data first, so lifesCount and maximum are valid below. Lives that are
    // already full, or a value of zero or less, change nothing and raise no event.
    if (value > 0 && LifesCount() < maximum) {
        StoreCount(std::min(SaturatingAdd(lifesCount, value), maximum));
    }
}

bool LifeController::Decrement(bool setLastLifesUpdateTime) {
    // False means that no life was taken, which is also the answer in infinite mode.
    if (InfiniteMode() || lifesCount <= 0) {
        return false;
    }
    StoreCount(lifesCount - 1);
    if (lifesCount == 0) {
        FirebaseSystem::instance->LogEvent(AnalyticsEventType::LifesEnded);
    }
    // The wait restarts only when the first life is lost from a full set. With a maximum of 5,
    // going from 5 to 4 sets the moment to now, while 4 to 3 keeps the wait already running.
    // Without the restart, a moment left from hours ago would give the life straight back.
    if (setLastLifesUpdateTime && lifesCount == maximum - 1) {
        StoreUpdateTime(Clock::Now());
        CheckingForRestore();
    }
    return true;
}

void LifeController::ResetLifesStatic() {
    StoreCount(lifesMaximum());
    StoreUpdateTime(Clock::Now());
    if (timerText) {
        timerText->CheckEnabled();
    }
}

void LifeController::SetInfiniteMode(bool value) {
    EnsureLoaded();
    infiniteMode = value;
    Preferences::SetInt(InfiniteKey, value ? 1 : 0);
    // Turning the mode on fills the lives and restarts the moment, so the check below does not end
    // it on an old date. Turning it off keeps both as they are.
    if (value) {
        ResetLifesStatic();
    }
    CheckingForRestore();
}

bool LifeController::TryToRestoreLifesStatic() {
    // The payment comes first: if it is refused, there is no sound, report or refill.
    // ReportRestore() also relies on the price being gone from the balance.
    if (!CoinsManager::Remove(costToRestoreAllLifes)) {
        return false;
    }
    SoundSystem::instance->PlaySoundUnscaled(Sound::ItemBuy);
    ReportRestore(costToRestoreAllLifes, lifesMaximum());
    ResetLifesStatic();
    return true;
}

} // namespace purrlark

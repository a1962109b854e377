/*
 * Decides when the video offer is visible and reacts to what AdsSystem announces. Start launches a
 * single connection check and an endless watch that shows or hides the element as availability
 * changes. A tap on the fish shows the loading element and asks for the video; a reward starts the
 * pause, whose date is kept in the preferences under one key and so is shared by all managers.
 */
#include "services/ads/AdsManager.h"

#include "data/debug/DebugControlled.h"
#include "engine/core/Clock.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "services/ads/AdFish.h"
#include "services/ads/AdsSystem.h"
#include "services/analytics/AppMetricaAnalyticsSystem.h"
#include "services/backend/ConnectionChecker.h"
#include "services/backend/FirebaseSystem.h"

namespace purrlark {
namespace {

constexpr const char* LastActivationKey = "lastAdActivatedTime";
constexpr float CheckPeriod = 0.2f;

int PauseMinutes() {
    return AdsSystem::instance->adsSettings.minutesFromLastSeenAd;
}

void StartPause() {
    Preferences::SetDate(LastActivationKey, Clock::Now());
}

/// A stored time that cannot be read counts as none.
bool IsPauseOver() {
    const auto lastActivation = Preferences::GetDate(LastActivationKey);
    // With a pause of 5 minutes, a video 4 minutes ago still blocks the offer and one 5 minutes
    // ago does not. A setting of 0 turns the pause off.
    return PauseMinutes() == 0 || !lastActivation || (Clock::Now() - *lastActivation).TotalMinutes() >= PauseMinutes();
}

} // namespace

void AdsManager::Start() {
    if (rewardAmountText) {
        rewardAmountText->text = fmt::format("X{}", AdsSystem::instance->adsSettings.fishRewardAmount);
    }
    StartRoutine(CheckConnection());
    StartRoutine(WatchAvailability());

    AdsSystem::OnVideoClosed.Add(this, &AdsManager::HideAdFish);
    AdsSystem::OnVideoOpened.Add(this, &AdsManager::LogOpenEvent);
    AdsSystem::OnVideoReward.Add(this, &AdsManager::LogRewardEvent);
    AdsSystem::OnVideoReward.Add(this, &AdsManager::EndWatchVideo);
    // The loading element goes on before the wait starts, since WaitUntilReady is what takes it
    // off again.
    AdFish::OnClick.Add(this, [this] {
        EnableLoadingElement();
        StartIsReadyChecking();
        AdsSystem::instance->ShowRewardBasedAd();
    });
}

Routine AdsManager::CheckConnection() {
    const Container<bool> isOnline;
    co_await ConnectionChecker::CheckInternetConnection(isOnline);
    // Until the answer arrives the flag is false, which keeps the offer hidden. It is asked for
    // once, so a later change of connection is not noticed here.
    isHaveConnection = isOnline.Value();
    if (IsCanEnableAdFish()) {
        EnableAdFish();
    }
}

Routine AdsManager::WatchAvailability() {
    while (true) {
        const bool isShown = adDependentElement->IsShown();
        const bool isAvailable = IsCanEnableAdFish();
        // Acts on changes alone; otherwise EnableAdFish would log an activation at every check.
        if (isAvailable && !isShown) {
            EnableAdFish();
        } else if (!isAvailable && isShown) {
            HideAdFish();
        }
        co_await Seconds(CheckPeriod);
    }
}

Routine AdsManager::WaitUntilReady() {
    while (!AdsSystem::instance->RewardedBasedVideoIsLoaded()) {
        // Real time, so the wait does not depend on the game's clock.
        co_await RealSeconds(CheckPeriod);
    }
    DisableLoadingElement();
}

bool AdsManager::IsCanEnableAdFish() const {
    return isHaveConnection && Platform::Current().video.IsReady() && IsPauseOver();
}

void AdsManager::ShowRewardedAd() {
    HideAdFish();
    StartPause();
    AdsSystem::instance->ShowRewardBasedAd();
}

void AdsManager::EnableAdFish() {
    if (isMainMapAd) {
        FirebaseSystem::LogIfEnabled(AnalyticsEventType::FishRewardAdButtonActivate);
    }
    adDependentElement->Enable();
}

void AdsManager::HideAdFish() {
    adDependentElement->Disable();
}

void AdsManager::EnableLoadingElement() {
    if (loadingObject) {
        loadingObject->SetActive(true);
    }
}

void AdsManager::DisableLoadingElement() {
    if (loadingObject) {
        loadingObject->SetActive(false);
    }
}

void AdsManager::EndWatchVideo() {
    StartPause();
    // Hides the offer at once instead of at the next check. Without a pause it may stay, as
    // another video can be offered straight away.
    if (PauseMinutes() != 0) {
        HideAdFish();
    }
}

void AdsManager::LogCloseAdPanelEvent() {
    FirebaseSystem::LogIfEnabled(AnalyticsEventType::FishRewardPanelClosed);
}

void AdsManager::LogOpenEvent() {
    if (isMainMapAd) {
        FirebaseSystem::LogIfEnabled(AnalyticsEventType::FishRewardAdOpened);
    }
}

void AdsManager::LogRewardEvent() {
    if (!isMainMapAd) {
        return;
    }
    FirebaseSystem::LogIfEnabled(AnalyticsEventType::FishRewardAdRewarded);
    if (DebugControlled::settings.enableAppMetricaEvents) {
        AppMetricaAnalyticsSystem::instance->SendAdWatchAppMetricaEvent();
    }
}

} // namespace purrlark

/*
 * Shows rewarded videos and passes their outcome on as events. The platform's answer reaches
 * HandleShowResult, which sets a flag; CheckUpdate, repeated from Start, clears the flag and
 * raises the matching event, up to half a second later.
 */
#include "services/ads/AdsSystem.h"

#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "platform/Platform.h"

namespace purrlark {
namespace {

constexpr float FirstCheckDelay = 1;
constexpr float CheckPeriod = 0.5f;

void RaiseIfPending(bool& isPending, const Event<>& event) {
    // The flag is cleared before the event, so a listener that sets it again is heard at the next
    // check. Setting it twice between checks raises one event.
    if (std::exchange(isPending, false)) {
        event.Raise();
    }
}

} // namespace

void AdsSystem::Wake() {
    if (ClaimPersistent()) {
        adsSettings = LoadSettings<AdsSettings>("AdsSettings");
    }
}

void AdsSystem::Start() {
    Repeat(FirstCheckDelay, CheckPeriod, [this] { CheckUpdate(); });
}

bool AdsSystem::RewardedBasedVideoIsLoaded() {
    const bool isReady = Platform::Current().video.IsReady();
    OnLoaded |= isReady;
    return isReady;
}

void AdsSystem::ShowRewardBasedAd() {
    if (RewardedBasedVideoIsLoaded()) {
        // Counted before the video runs, so skipped and failed ones are included.
        Preferences::Increment("WatchAds");
        // The answer may come after this object is gone; the reference is then empty and the
        // result is dropped.
        Platform::Current().video.Show("rewardedVideo", [self = Ref<AdsSystem>(this)](ShowResult result) {
            if (self) {
                self->HandleShowResult(result);
            }
        });
    }
}

void AdsSystem::HandleShowResult(ShowResult result) {
    switch (result) {
    case ShowResult::Finished:
        Log::Info("Video completed - Offer a reward to the player");
        OnReward = true;
        break;
    case ShowResult::Skipped:
        Log::Warning("Video was skipped - Do NOT reward the player");
        OnClosed = true;
        break;
    case ShowResult::Failed:
        Log::Warning("Video failed to show");
        OnClosed = true;
        break;
    }
}

void AdsSystem::CheckUpdate() {
    RaiseIfPending(OnClosed, OnVideoClosed);
    RaiseIfPending(OnReward, OnVideoReward);
    RaiseIfPending(OnLoaded, OnVideoLoaded);
    RaiseIfPending(OnOpened, OnVideoOpened);
}

} // namespace purrlark

#pragma once

#include "data/settings/AdsSettings.h"
#include "engine/scene/Event.h"
#include "engine/scene/Singleton.h"
#include "platform/RewardedVideo.h"

namespace purrlark {

/// The game's side of the rewarded videos. The service's answers only set flags, which a check twice a second of game
/// time turns into the events.
class AdsSystem : public Singleton<AdsSystem> {
public:
    /// Once for each video watched to its end.
    static inline Event<> OnVideoReward;
    static inline Event<> OnVideoLoaded;
    /// Skipped or failed.
    static inline Event<> OnVideoClosed;
    static inline Event<> OnVideoOpened;

    AdsSettings adsSettings;

    bool RewardedBasedVideoIsLoaded();
    /// Nothing when no video is ready.
    void ShowRewardBasedAd();
    /// The service loads its videos by itself.
    void LoadRewardBasedAd() {}

    void HandleShowResult(ShowResult result);
    void HandleRewardBasedVideoRewarded() { OnReward = true; }
    void HandleRewardBasedVideoClosed() { OnClosed = true; }
    void HandleRewardBasedVideoLoaded() { OnLoaded = true; }
    void HandleRewardBasedVideoOpened() { OnOpened = true; }

    void CheckUpdate();

private:
    void Wake() override;
    void Start() override;

    bool OnReward = false;
    bool OnLoaded = false;
    bool OnClosed = false;
    bool OnOpened = false;
};

} // namespace purrlark

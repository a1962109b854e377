#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

class AdDependentElement;
class Text;

/// Shows one element while a video can be played, and starts the video. It must not sit on or below that element's
/// object, which it hides.
class AdsManager : public Component {
public:
    Ref<AdDependentElement> adDependentElement;
    /// Only the map's goldfish offer reports to the analytics.
    bool isMainMapAd = false;
    /// Both may be empty.
    Ref<Object> loadingObject;
    Ref<Text> rewardAmountText;

    /// Starts the pause between videos at once, whether or not this one is watched.
    void ShowRewardedAd();
    void LogCloseAdPanelEvent();

    /// Online when the scene started, a video ready, and the pause since the last one over.
    bool IsCanEnableAdFish() const;
    void EnableAdFish();
    void HideAdFish();

    void EnableLoadingElement();
    void DisableLoadingElement();
    void StartIsReadyChecking() { StartRoutine(WaitUntilReady()); }
    void EndWatchVideo();
    void LogOpenEvent();
    void LogRewardEvent();

private:
    void Start() override;

    Routine CheckConnection();
    Routine WatchAvailability();
    Routine WaitUntilReady();

    bool isHaveConnection = false;
};

} // namespace purrlark

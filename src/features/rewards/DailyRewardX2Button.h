#pragma once

#include "services/ads/AdDependentElement.h"

namespace purrlark {

class HideableButton;

/// The button that doubles the daily reward for a video. It is grey until one is ready, and then stays as it is.
class DailyRewardX2Button : public AdDependentElement {
public:
    Ref<HideableButton> hideableButton;
    Ref<Object> loadingObject;

    /// May come before it has started.
    void Enable() override;
    void Disable() override {}
    bool IsShown() const override { return adsIsLoaded; }

    void LogClickEvent();

private:
    void Start() override;

    bool adsIsLoaded = false;
};

} // namespace purrlark

#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

class DailyRewardButton;
class HideableButton;

/// Shows one day's reward large, with the ways to take it. It closes when the reward has been taken.
class DailyRewardTakePanel : public Component {
public:
    /// Has a DailyRewardButton.
    Template DailyRewardButtonPrefab;
    Ref<Object> positionForButton;
    Ref<HideableButton> takeButton;
    /// Hidden for a reward that doubling would not change.
    Ref<Object> doublingOffer;

    void Initialize(const DailyRewardButton& aimButton);
    void Disable();

private:
    void Wake() override;

    /// The copy that is shown. It stays until the next opening, so that the panel does not close empty.
    Ref<Object> tempButton;
};

} // namespace purrlark

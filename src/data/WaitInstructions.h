#pragma once

#include "engine/scene/Routine.h"

namespace purrlark {

/// The waits that routines share, all in game time.
struct WaitInstructions {
    /// Set from the tuning record when the data manager starts.
    static inline Seconds WaitDieAnimation{0};
    static inline Seconds WaitForChecking{0};
    /// Set by the bot at the start of a level.
    static inline Seconds WaitLatencyBetweenSteps{0};

    static constexpr Seconds WaitPingPongAnimate{0.51f};
    static constexpr Seconds WaitFeedAnimation{1};
    static constexpr Seconds WaitLeaveAnimation{1.9f};
    static constexpr Seconds WaitInitAnimation{0.75f};
    static constexpr Seconds WaitFlyPurrlarkAnimation{3.01f};
    static constexpr Seconds WaitAfterExtraGive{0.5f};
    static constexpr Seconds WaitFridgeEffectToRetypeTime{0.43f};
    static constexpr Seconds WaitHalfShuffleAnimTime{0.167f};
    static constexpr Seconds WaitFridgeEffectToHideFridge{1.66f};
    static constexpr Seconds WaitTextEffect{1.17f};
    static constexpr Seconds WaitHidenFlyFoodFly{0.5f};
    static constexpr Seconds WaitAfterExtraCombo{0.5f};
    static constexpr Seconds WaitDefeatPanelLifeCounterInit{0.25f};
    static constexpr Seconds WaitBetweenFlyingAwardCreate{0.05f};
    static constexpr Seconds WaitOneSecond{1};
    static constexpr Seconds WaitOneTwentyOfSecond{0.05f};
    static constexpr Seconds WaitOneTenthOfSecond{0.1f};
    static constexpr Seconds WaitOneFourthyOfSecond{0.025f};
};

} // namespace purrlark

#pragma once

#include "engine/storage/Record.h"

namespace purrlark {

struct AdsSettings {
    /// Goldfish for a watched video.
    int fishRewardAmount = 0;
    /// How long after a watched video the fish offers the next.
    int minutesFromLastSeenAd = 0;

    PURRLARK_RECORD(fishRewardAmount, minutesFromLastSeenAd)
};

} // namespace purrlark

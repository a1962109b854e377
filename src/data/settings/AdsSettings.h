#pragma once

#include "engine/storage/Record.h"

namespace purrlark {

struct AdsSettings {
    /// Goldfish for a watched video.
    int fishRewardAmount = 30;
    /// How long after a watched video the fish offers the next.
    int minutesFromLastSeenAd = 15;

    void Fields(Archive& archive) {
        PURRLARK_BOUNDED(archive, fishRewardAmount, 1, 1000);
        // A day at most, so that the next offer is never out of sight.
        PURRLARK_BOUNDED(archive, minutesFromLastSeenAd, 0, 24 * 60);
    }
};

} // namespace purrlark

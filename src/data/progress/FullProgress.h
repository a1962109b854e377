#pragma once

#include <optional>

#include "data/progress/PlayerPrefsSerializable.h"
#include "data/progress/ProgressFile.h"
#include "features/promo/PromoHistory.h"
#include "features/rewards/DailyRewardHistory.h"
#include "features/supercats/SuperCatCatalog.h"
#include "features/tasks/DailyTaskProgress.h"
#include "features/tutor/TutorCatHistory.h"
#include "gameplay/boosters/BonusHistory.h"

namespace purrlark {

/// The whole of the player's progress as one document, for the cloud. Any section may be absent.
struct FullProgress {
    std::optional<PlayerPrefsSerializable> playerPrefs;
    std::optional<ProgressFile> progressFile;
    std::optional<DailyRewardHistory> dailyRewardHistory;
    std::optional<TutorCatHistory> tutorCatHistory;
    std::optional<CatTapProgress> catTapProgress;
    std::optional<StarCollectProgress> starCollectProgress;
    std::optional<FirstAttemptProgress> firstAttemptProgress;
    std::optional<SuperCatCatalog> superCatCatalog;
    /// Also the document's version: the one played longer is the newer.
    int timePlayedInSeconds = 0;
    std::optional<PromoHistory> promoHistory;
    std::optional<BonusHistory> bonusHistory;

    /// Whether there is anything to load: the rest is of little worth without either of these.
    bool HoldsProgress() const { return playerPrefs || progressFile; }

    /// From the files and preferences on this device.
    static FullProgress Capture(int secondsPlayed);

    /// Writes the sections that are present over the device's own; false when a file could not be written. Setting the
    /// played seconds, and having the running systems read their state again, is the caller's job.
    bool SaveToLocal() const;

    PURRLARK_RECORD(playerPrefs, progressFile, dailyRewardHistory, tutorCatHistory, catTapProgress, starCollectProgress,
                    firstAttemptProgress, superCatCatalog, timePlayedInSeconds, promoHistory, bonusHistory)
};

} // namespace purrlark

/*
 * Gathers the sections of the player's progress into one document, and writes such a document back
 * to the device. Capture fills each section, while SaveToLocal takes those that are present and
 * goes on past a failed write, so a false result can leave some sections new and others old.
 */
#include "data/progress/FullProgress.h"

#include "data/Configurations.h"

namespace purrlark {

FullProgress FullProgress::Capture(int secondsPlayed) {
    FullProgress all;
    all.progressFile = Configurations::GetProgressFile();
    all.dailyRewardHistory = Configurations::GetDailyRewardHistory();
    all.tutorCatHistory = Configurations::GetTutorCatHistory();
    all.catTapProgress = Configurations::GetCatTapDailyProgress();
    all.firstAttemptProgress = Configurations::GetFirstAttemptDailyProgress();
    all.starCollectProgress = Configurations::GetStarCollectDailyProgress();
    all.superCatCatalog = Configurations::GetSuperCatCatalogHistory();
    all.playerPrefs.emplace().AutoGet();
    all.timePlayedInSeconds = secondsPlayed;
    all.promoHistory = Configurations::GetPromoHistory();
    all.bonusHistory = Configurations::GetBonusHistory();
    return all;
}

bool FullProgress::SaveToLocal() const {
    bool isAllSaved = true;
    // An absent section counts as saved. Unlike &&, the &= still runs the save after an earlier
    // failure.
    const auto save = [&](const auto& section) { isAllSaved &= !section || section->SaveToJSON(); };
    save(progressFile);
    save(dailyRewardHistory);
    save(tutorCatHistory);
    save(catTapProgress);
    save(firstAttemptProgress);
    save(starCollectProgress);
    save(superCatCatalog);
    if (playerPrefs) {
        playerPrefs->SaveToLocal();
    }
    save(promoHistory);
    save(bonusHistory);
    return isAllSaved;
}

} // namespace purrlark

/*
 * Turns the score into a number of stars, chooses one of three views by that number and the stored
 * best, and starts a routine that reveals the stars in turn.
 */
#include "interface/level/VictoryPanel.h"

#include "data/DataManager.h"
#include "data/localization/FormatCount.h"
#include "data/progress/SerializeManager.h"
#include "engine/ui/Text.h"
#include "interface/counters/ImageCountElement.h"
#include "interface/sound/InterfaceSound.h"
#include "services/economy/CoinsManager.h"

namespace purrlark {

void VictoryPanel::Initialize(int totalScore, std::span<const int> starsCost) {
    if (std::exchange(initialized, true)) {
        return;
    }
    scoreText->text = FormatCount(totalScore);

    const auto all = static_cast<int>(stars.size());
    // Each cost that is reached counts as a star: with costs of 100, 200 and 300, a score of 200
    // earns two.
    const auto earned =
        static_cast<int>(std::ranges::count_if(starsCost, [=](int cost) { return totalScore >= cost; }));
    // The stored best is tested first, so a level that already has all its stars shows
    // AlreadyGiven even when this score earns fewer.
    if (SerializeManager::GetStarsCountFromHistory() >= all) {
        SetupView(VictoryPanelViewMode::AlreadyGiven);
    } else if (earned < all) {
        SetupView(VictoryPanelViewMode::No3Stars);
    } else {
        SetupView(VictoryPanelViewMode::Award);
        CoinsManager::SendFlyFish(DataManager::instance->commonSettings.GoldFishPresentOnAllStars);
    }
    // The list of costs may have any length, so the number is capped to keep ShowStars() within
    // the array.
    StartRoutine(ShowStars(std::min(earned, all)));
}

void VictoryPanel::SetupView(VictoryPanelViewMode mode) {
    awardView->SetActive(mode == VictoryPanelViewMode::Award);
    alreadyGivenView->SetActive(mode == VictoryPanelViewMode::AlreadyGiven);
    no3starsView->SetActive(mode == VictoryPanelViewMode::No3Stars);
    if (mode == VictoryPanelViewMode::Award) {
        awardElement->Initialize(awardForThreeStars);
    }
}

Routine VictoryPanel::ShowStars(int count) {
    for (int index = 0; index < count; ++index) {
        // The first star waits as well: with the default delay, the third one appears after 1.35
        // seconds.
        co_await Seconds(starsShowDelay);
        stars[index]->SetActive(true);
        PlayInterfaceSound(Sound::RewardTake);
    }
}

} // namespace purrlark

/*
 * Sets up the offer to play on and carries it out once it is bought. Initialize() opens the panel,
 * chooses the lines for moves or seconds, and has OfferBooster() pick the gift by how often the
 * level was continued. The buy button's event then leads to Continue(), which closes the panel and
 * passes the amount to the pause menu.
 */
#include "interface/level/BuyExtraStepsPanel.h"

#include "board/level/Level.h"
#include "data/debug/DebugControlled.h"
#include "data/progress/SerializeManager.h"
#include "engine/ui/Text.h"
#include "gameplay/score/StepManager.h"
#include "interface/buttons/BonusBuyButton.h"
#include "interface/level/PauseMenu.h"
#include "interface/panels/PanelControler.h"
#include "services/analytics/AppMetricaAnalyticsSystem.h"

namespace purrlark {
namespace {

void ShowLine(const Text& line, bool isShown) {
    line.object().Parent()->SetActive(isShown);
}

} // namespace

void BuyExtraStepsPanel::Initialize() {
    // Waking localizes the texts and resets the button's amount, so it comes before they are filled in.
    thisPanelControler->Open();
    // Filling in an amount uses up its "{X}", so this is done at the first opening only.
    if (!std::exchange(textesWereSet, true)) {
        SetTextes();
    }

    const bool isTimeMode = StepManager::TimeMode();
    noStepsText->SetEnabled(!isTimeMode);
    noSecondsText->SetEnabled(isTimeMode);
    ShowLine(*addStepsText, !isTimeMode);
    ShowLine(*addSecondsText, isTimeMode);
    OfferBooster(Level::level->continuationCounter);

    // Each opening adds the handler again. Without clearing, one purchase after three openings
    // would run Continue() three times.
    buyButton->onBuyEvent.Clear();
    buyButton->onBuyEvent.Add(this, &BuyExtraStepsPanel::Continue);
}

void BuyExtraStepsPanel::SetTextes() {
    addStepsText->Replace("{X}", std::to_string(stepsToAddCount));
    addSecondsText->Replace("{X}", std::to_string(secondsToAddCount));
    addPawText->Replace("{X}", std::to_string(pawToAddCount));
    addBombText->Replace("{X}", std::to_string(bombToAddCount));
    addPurrlarkText->Replace("{X}", std::to_string(purrlarkToAddCount));
    buyButtonText->Replace("{X}", std::to_string(continueCost));
}

void BuyExtraStepsPanel::OfferBooster(int continuationsBought) {
    const std::array<std::pair<BonusType, int>, 4> gifts{{{BonusType::None, 0},
                                                          {BonusType::Paw, pawToAddCount},
                                                          {BonusType::Bomb, bombToAddCount},
                                                          {BonusType::Purrlark, purrlarkToAddCount}}};
    // The count of earlier continuations is the index: 0 gives nothing, 1 a paw, 2 a bomb and 3 a
    // Purrlark. A count of 5 is clamped to 3, so the Purrlark stays the gift from then on.
    const auto [type, count] = gifts[std::clamp(continuationsBought, 0, 3)];
    buyButton->type = type;
    buyButton->SetCountToBuy(count);
    ShowLine(*addPawText, type == BonusType::Paw);
    ShowLine(*addBombText, type == BonusType::Bomb);
    ShowLine(*addPurrlarkText, type == BonusType::Purrlark);
}

void BuyExtraStepsPanel::Continue() {
    thisPanelControler->DisappearAndDisable();
    // One parameter serves both modes: with the defaults it is 25 seconds in time mode and 5 moves
    // otherwise.
    pauseMenu->ContinueGame(StepManager::TimeMode() ? secondsToAddCount : stepsToAddCount);
    if (DebugControlled::settings.enableAppMetricaEvents) {
        AppMetricaAnalyticsSystem::instance->SendCountOfBuyExtraStepsBeforeVictoryEvent(SerializeManager::levelIndex());
    }
}

} // namespace purrlark

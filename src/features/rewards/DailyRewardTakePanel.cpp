/*
 * Puts a fresh copy of the pressed day's button on the panel and wires its click to take the
 * reward. The panel doesn't close itself on that click: it waits for the reward system's event,
 * which calls Disable.
 */
#include "features/rewards/DailyRewardTakePanel.h"

#include "features/rewards/DailyRewardButton.h"
#include "features/rewards/DailyRewardSystem.h"
#include "interface/buttons/HideableButton.h"
#include "interface/panels/PanelControler.h"

namespace purrlark {

void DailyRewardTakePanel::Wake() {
    DailyRewardSystem::instance->OnRewardTaken.Add(this, &DailyRewardTakePanel::Disable);
}

void DailyRewardTakePanel::Initialize(const DailyRewardButton& aimButton) {
    if (tempButton) {
        tempButton->DestroyNow();
    }
    tempButton = Object::Instantiate(DailyRewardButtonPrefab, "TodaysReward", positionForButton);
    auto& copy = *tempButton->Get<DailyRewardButton>();
    // The day number comes first, because both questions asked of the copy below concern that day.
    copy.SetIDFromButton(aimButton);
    copy.AssignToOnClick([&copy] { copy.GetRewardAndDisable(); });
    OpenPanel(object());
    copy.Initialize();
    takeButton->SetInteractive(copy.ThisRewardCanBeTaken());
    doublingOffer->SetActive(copy.ThisRewardCanBeDoubled());
}

void DailyRewardTakePanel::Disable() {
    ClosePanel(object());
}

} // namespace purrlark

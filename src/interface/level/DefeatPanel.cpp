/*
 * Plays the defeat music and keeps the count of lives current for as long as the panel is enabled.
 * The subscription made in OnEnable() is dropped in OnDisable().
 */
#include "interface/level/DefeatPanel.h"

#include "features/rewards/DailyReward.h"
#include "interface/counters/ImageCountElement.h"
#include "interface/panels/PanelControler.h"
#include "interface/sound/SoundSystem.h"
#include "services/economy/LifeController.h"

namespace purrlark {

void DefeatPanel::Initialize() {
    OpenPanel(object());
}

void DefeatPanel::OnEnable() {
    SoundSystem::instance->PlayMusic(Music::Defeat, true);
    // The event only tells of later changes, so the present count is drawn first.
    ShowLives();
    LifeController::OnLifesChanged.Add(this, &DefeatPanel::ShowLives);
}

void DefeatPanel::OnDisable() {
    LifeController::OnLifesChanged.Remove(this);
}

void DefeatPanel::ShowLives() {
    // The count is wrapped in a reward because that is what the element takes.
    imageCountElement->Initialize(DailyReward(LifeController::LifesCount(), RewardType::RestoreLifes));
}

} // namespace purrlark

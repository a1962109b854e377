/*
 * Keeps the three buy buttons in step with the player's lives. It listens for changes only while
 * enabled, so the check on enabling picks up what changed in the meantime.
 */
#include "interface/shops/ShopLifesPanel.h"

#include "interface/buttons/BuyButton.h"
#include "services/economy/LifeController.h"

namespace purrlark {

// Lives also come back by the clock while the shop is open.
void ShopLifesPanel::OnEnable() {
    CheckInteractable();
    LifeController::OnLifesChanged.Add(this, &ShopLifesPanel::CheckInteractable);
}

void ShopLifesPanel::OnDisable() {
    LifeController::OnLifesChanged.Remove(this);
}

void ShopLifesPanel::CheckInteractable() {
    const bool isFinite = !LifeController::InfiniteMode();
    // With 3 of 5 lives, 2 are missing and all three buttons work; with 5 of 5 only the first
    // does. In infinite mode none does.
    const int missing = LifeController::lifesMaximum() - LifeController::LifesCount();
    buyButtons[0]->SetInteractive(isFinite);
    buyButtons[1]->SetInteractive(isFinite && missing > 0);
    buyButtons[2]->SetInteractive(isFinite && missing != 0);
}

} // namespace purrlark

/*
 * Binds both buttons afresh for each question and then opens the panel. Quitting, restarting and
 * giving up differ only in the action for the OK button; none of them gives one for the other
 * button, which then just closes the panel.
 */
#include "interface/level/LoseLifePanel.h"

#include "board/level/Level.h"
#include "engine/ui/Button.h"
#include "interface/level/DefeatPanel.h"
#include "interface/level/PauseMenu.h"
#include "interface/panels/PanelControler.h"
#include "services/economy/LifeController.h"

namespace purrlark {

void LoseLifePanel::Initialize(Action actionForOkButton, Action actionForNoButton) {
    Bind(*okButton, std::move(actionForOkButton));
    Bind(*noButton, std::move(actionForNoButton));
    panelControler->Open();
}

void LoseLifePanel::Bind(Button& button, Action action) {
    // This drops the actions of the previous question, and the closing handler with them, so that
    // one is added again each time.
    button.onClick.Clear();
    button.onClick.Add(panelControler.Get(), &PanelControler::DisappearAndDisable);
    // Calling an empty std::function throws, so an empty action is not added.
    if (action) {
        button.onClick.Add(this, std::move(action));
    }
}

void LoseLifePanel::InitializeForQuit() {
    Initialize([this] { pauseMenu->GoHome(); }, {});
}

void LoseLifePanel::InitializeForRestart() {
    Initialize([this] { pauseMenu->TryToRestart(); }, {});
}

// Giving up when no life is owed, as when the clock ran out before the first move, asks nothing.
void LoseLifePanel::InitializeForDefeat() {
    const auto giveUp = [this] {
        buyExtraStepsPanelControler->DisappearAndDisable();
        // The life is taken before the defeat panel opens, so that the panel starts with the
        // reduced count.
        CheckAndDecrementLife();
        defeatPanel->Initialize();
    };
    // With infinite lives there is nothing to lose, so that case skips the question too.
    if (Level::level->AttemptOwesLife() && !LifeController::InfiniteMode()) {
        Initialize(giveUp, {});
    } else {
        giveUp();
    }
}

void LoseLifePanel::CheckAndDecrementLife() {
    Level::level->TakeLifeForAttempt();
}

} // namespace purrlark

#pragma once

#include <string_view>

#include "engine/scene/Object.h"

namespace purrlark {

class BuyProposalPanel;
class Level;
class LoseLifePanel;

/// Pauses and resumes the level, and carries out every way of leaving it. It sits on the level's main object.
class PauseMenu : public Component {
public:
    Ref<Object> MenuPanel;
    /// Unused.
    Ref<Object> PauseButton;
    Ref<LoseLifePanel> loseLifePanel;
    Ref<BuyProposalPanel> buyProposalPanel;

    /// Opens the menu, unless the level has finished or is already paused under some panel.
    void PauseGame();
    static void PauseGameWithoutOpenMenu();
    /// None of these closes the menu.
    static void ResumeGameWithoutOpenMenuStatic();
    void ResumeGame() { ResumeGameWithoutOpenMenuStatic(); }
    void ResumeGameWithoutOpenMenu() { ResumeGameWithoutOpenMenuStatic(); }

    /// These two ask first when it would cost a life.
    void QuitChecking();
    void RestartChecking();
    void GoHome();
    /// Without a life for the new attempt, these two offer lives instead.
    void TryToRestart();
    void TryToRestartAfterDefeat();
    void RestartGame();
    void RestartGameAfterWin();

    /// With the flag, the map moves on to the next level.
    void VictoryGame(bool immediatelyOpenNext);
    void DefeatGame();
    /// Adds moves, or in time mode seconds.
    void ContinueGame(int stepsToAddCount);

    void LoadScene(int sceneID);
    void LoadScene(std::string_view scenename);

private:
    void Wake() override;

    bool OfferLivesIfNoneLeft();
    /// Before the first move, once the attempt's life is taken, or once the level is won.
    bool LeavingIsFree() const;

    Ref<Level> level;
};

} // namespace purrlark

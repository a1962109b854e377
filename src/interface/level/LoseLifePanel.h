#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace purrlark {

class Button;
class DefeatPanel;
class PanelControler;
class PauseMenu;

/// Asks before anything that costs a life. Only the latest question counts.
class LoseLifePanel : public Component {
public:
    using Action = std::function<void()>;

    Ref<PauseMenu> pauseMenu;
    Ref<DefeatPanel> defeatPanel;
    Ref<PanelControler> buyExtraStepsPanelControler;
    Ref<Button> okButton;
    Ref<Button> noButton;
    Ref<PanelControler> panelControler;

    /// Either action may be empty.
    void Initialize(Action actionForOkButton, Action actionForNoButton);
    void InitializeForQuit();
    void InitializeForRestart();
    /// For declining the continuation offer, which stays open until the player confirms.
    void InitializeForDefeat();
    void CheckAndDecrementLife();

private:
    void Bind(Button& button, Action action);
};

} // namespace purrlark

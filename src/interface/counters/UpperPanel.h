#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

/// The bar of lives and goldfish, which is shown over any panel that spends them. Every Show() is paired with a Hide(),
/// and it goes with the last. Its object has a RenderGroup, a TouchGroup and an Animator with the clip "Hide".
class UpperPanel : public Component {
public:
    /// In game time.
    float hideLength = 0.3f;
    /// The map's bar never leaves: it only sinks below the panels again, where it takes touches.
    bool staysOnScreen = false;

    void Show();
    void Hide();

private:
    void SetAbovePanels(bool isAbove);
    Routine Leave();

    int users = 0;
    int ownOrder = 0;
};

/// Keeps the bar shown for as long as its own object is active.
class UpperPanelUser : public Component {
public:
    explicit UpperPanelUser(UpperPanel& bar) : upperPanel(bar) {}

private:
    void OnEnable() override { upperPanel->Show(); }
    void OnDisable() override;

    Ref<UpperPanel> upperPanel;
};

} // namespace purrlark

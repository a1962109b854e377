#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Object.h"
#include "interface/help/HelpPanelSettings.h"

namespace purrlark {

class HelpPanelButton;

/// Lists the game's elements, and shows the page of the one chosen.
class HelpPanel : public Component {
public:
    HelpPanelSettings settings;
    Ref<Object> placeForTutorial;
    Ref<Object> placeForButtons;
    /// It adds a HelpPanelButton.
    Template buttonPrefab;
    /// Builds an element's page onto a fresh object.
    std::function<void(Object&, const HelpPanelButtonElement&)> buildTutorial;

    void ShowTutorial(const HelpPanelButton& button);

private:
    void Start() override;

    std::vector<Ref<HelpPanelButton>> buttons;
    TutorialType currenTutorialType = TutorialType::None;
};

} // namespace purrlark

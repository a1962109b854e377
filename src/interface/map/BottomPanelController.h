#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace purrlark {

class HideableButton;

/// Keeps the buttons of the map's bottom bar from the player until their features have opened.
class BottomPanelController : public Component {
public:
    Ref<HideableButton> superCatButton;
    /// The bomb, the Purrlark and the paw.
    std::array<Ref<HideableButton>, 3> bonusButtons;

private:
    void Start() override;
};

} // namespace purrlark

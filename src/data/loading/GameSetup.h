#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

/// Sets the texture quality, the frame rate and the screen's sleep. It wakes after the data manager.
class GameSetup : public Component {
private:
    void Wake() override;
};

} // namespace purrlark

#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

class Button;
class BuyProposalPanel;
class PreLevelPanel;

struct PreLevel {
    PreLevelPanel& panel;
    /// The level's button on the map binds it.
    Button& playButton;
};

PreLevel AddPreLevelPanel(Object& canvas, BuyProposalPanel& proposal);

} // namespace purrlark

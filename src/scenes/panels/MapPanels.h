#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

class BigShopPanel;
class Button;
class BuyProposalPanel;
class PreLevelPanel;

struct MapPanels {
    PreLevelPanel& preLevelPanel;
    Button& playButton;
    BuyProposalPanel& buyProposalPanel;
    BigShopPanel& shop;
    /// In the shop. The scene makes it open the video offer.
    Button& videoButton;
    Object& rateGamePanel;
};

/// The map's top bar, with its lives and wallet, and the panels that the bar and the levels open.
MapPanels AddMapPanels();

} // namespace purrlark

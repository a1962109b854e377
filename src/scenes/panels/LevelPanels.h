#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

class BuyExtraStepsPanel;
class BuyProposalPanel;
class PauseMenu;
class ShopBonusesPanel;
class VictoryPanel;

struct LevelPanels {
    PauseMenu& pauseMenu;
    VictoryPanel& victoryPanel;
    BuyExtraStepsPanel& buyExtraStepsPanel;
    BuyProposalPanel& buyProposalPanel;
    ShopBonusesPanel& bonusShop;
};

/// Every panel of the level scene, with its lives and wallet. The PauseMenu goes onto the level's main object.
LevelPanels AddLevelPanels(Object& main);

} // namespace purrlark

/*
 * Declares the builders of the two purchase offers; the continuation needs the lose-life panel to
 * exist already, because giving up leads there.
 */
#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

class BuyExtraStepsPanel;
class BuyProposalPanel;
class LoseLifePanel;
class PauseMenu;
struct TopBar;

BuyExtraStepsPanel& AddContinuationOffer(Object& canvas, const TopBar& bar, PauseMenu& pauseMenu,
                                         LoseLifePanel& loseLife);
/// It closes after a purchase.
BuyProposalPanel& AddBuyProposal(Object& canvas, const TopBar& bar);

} // namespace purrlark

/*
 * Builds the level scene's panels on one canvas and connects them with the PauseMenu, which it
 * adds to the level's main object. The order of construction follows the references: the top bar
 * and the PauseMenu come first, then the panels that others need, and the pause panel after the
 * help and the shop it opens.
 */
#include "scenes/panels/LevelPanels.h"

#include "features/supercats/NewSuperCardPanel.h"
#include "features/supercats/SuperCatSystem.h"
#include "gameplay/boosters/BuyProposalPanel.h"
#include "interface/level/BuyExtraStepsPanel.h"
#include "interface/level/DefeatPanel.h"
#include "interface/level/LoseLifePanel.h"
#include "interface/level/PauseMenu.h"
#include "interface/shops/ShopBonusesPanel.h"
#include "scenes/kit/Panel.h"
#include "scenes/panels/Help.h"
#include "scenes/panels/LevelEnd.h"
#include "scenes/panels/Offers.h"
#include "scenes/panels/Pause.h"
#include "scenes/panels/Shops.h"
#include "scenes/panels/TopBar.h"

namespace purrlark {
namespace {

/// These panels are opened with the level paused, and may lie on one another: it goes on when the last one closes.
void ResumeAfter(PauseMenu& pauseMenu, const std::vector<Ref<PanelControler>>& panels) {
    // Each handler keeps its own copy of the list, because the argument is gone by the time a
    // panel closes. The check includes the closing panel itself, so it relies on IsOpen being
    // false when onClosing fires.
    for (const auto& panel : panels) {
        panel->onClosing.Add(&pauseMenu, [panels] {
            if (std::ranges::none_of(panels, &PanelControler::IsOpen)) {
                PauseMenu::ResumeGameWithoutOpenMenuStatic();
            }
        });
    }
}

} // namespace

LevelPanels AddLevelPanels(Object& main) {
    Object& canvas = Canvas::Create("LevelPanels", PanelControler::FirstOrder);
    const TopBar bar = AddTopBar(canvas, false);
    auto& pauseMenu = main.Add<PauseMenu>();

    // These two need each other: the offer takes the lose-life panel as an argument, so the link
    // back is set afterwards.
    LoseLifePanel& loseLife = AddLoseLifePanel(canvas, pauseMenu);
    BuyExtraStepsPanel& continuation = AddContinuationOffer(canvas, bar, pauseMenu, loseLife);
    loseLife.buyExtraStepsPanelControler = continuation.thisPanelControler;
    loseLife.defeatPanel = AddDefeatPanel(canvas, pauseMenu);

    BuyProposalPanel& proposal = AddBuyProposal(canvas, bar);
    ShopBonusesPanel& shop = AddLevelShop(canvas, bar);
    PanelControler& shopPanel = *shop.object().Get<PanelControler>();
    PanelControler& help = *AddHelpPanel(canvas).Get<PanelControler>();
    Object& menu = AddPausePanel(canvas, pauseMenu, help, shopPanel);
    pauseMenu.MenuPanel = menu;
    pauseMenu.loseLifePanel = loseLife;
    pauseMenu.buyProposalPanel = proposal;
    // This panel belongs to the SuperCatSystem, which has to exist with its panel set before this
    // runs.
    PanelControler& catInfo = *SuperCatSystem::instance->newSuperCardPanel->object().Get<PanelControler>();
    ResumeAfter(pauseMenu,
                {menu.Get<PanelControler>(), proposal.object().Get<PanelControler>(), shopPanel, help, catInfo});

    return {pauseMenu, AddVictoryPanel(canvas, bar, pauseMenu), continuation, proposal, shop};
}

} // namespace purrlark

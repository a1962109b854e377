/*
 * Builds the map's canvas: the top bar, the shop, the purchase proposal, the help, settings and
 * rating panels and the panel shown before a level. One proposal serves both the lives button and
 * the boosters of the pre-level panel, so it is made before either.
 */
#include "scenes/panels/MapPanels.h"

#include "gameplay/boosters/BuyProposalPanel.h"
#include "interface/shops/BigShopPanel.h"
#include "interface/shops/RestoreLivesButton.h"
#include "scenes/kit/Panel.h"
#include "scenes/panels/Help.h"
#include "scenes/panels/Offers.h"
#include "scenes/panels/PreLevel.h"
#include "scenes/panels/Settings.h"
#include "scenes/panels/Shops.h"
#include "scenes/panels/TopBar.h"

namespace purrlark {

MapPanels AddMapPanels() {
    Object& canvas = Canvas::Create("MapPanels", CanvasOrder::Hud);
    const TopBar bar = AddTopBar(canvas, true);
    BuyProposalPanel& proposal = AddBuyProposal(canvas, bar);
    const MapShop mapShop = AddMapShop(canvas, bar);
    BigShopPanel& shop = mapShop.panel;

    auto& restore = bar.lives.object().Add<RestoreLivesButton>();
    restore.buyProposalPanel = proposal;
    bar.lives.onClick.Wire(restore, &RestoreLivesButton::OpenProposalPanelIfCan);
    // The capture refers to the panel itself and not to the local mapShop, so it stays valid after
    // this function returns.
    bar.goldfish.onClick.Wire([&shop] { shop.Initialize(ShopType::FishShop); });
    Opens(AddRoundButton(canvas, "Help", "icons/help", {338, 882}, Tone::Blue, 116), AddHelpPanel(canvas));
    Opens(AddRoundButton(canvas, "Settings", "icons/settings", {464, 882}, Tone::Blue, 116), AddSettingsPanel(canvas));

    const PreLevel preLevel = AddPreLevelPanel(canvas, proposal);
    return {preLevel.panel, preLevel.playButton, proposal, shop, mapShop.videoButton, AddRatePanel(canvas)};
}

} // namespace purrlark

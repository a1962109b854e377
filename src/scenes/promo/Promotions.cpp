/*
 * Builds the map's offer: a timed button in the HUD's right column and the panel it opens.
 * AddPromotions drives the work. AddPromoPanel creates the panel and fills the PromoPanel's fields
 * with the help of AddCountdown and AddBuyButton; the PromoButton then gets the finished panel,
 * and a PromoManager on the main object gets the button. The map button and the panel have a timer
 * each.
 */
#include "features/promo/ExpireTimer.h"
#include "features/promo/KitView.h"
#include "features/promo/PromoButton.h"
#include "features/promo/PromoManager.h"
#include "features/promo/PromoPanel.h"
#include "scenes/kit/Panel.h"
#include "scenes/map/MapHud.h"
#include "scenes/promo/PromoScreens.h"

namespace purrlark {
namespace {

void AddCountdown(PromoPanel& view, Object& body, Vec2 position) {
    view.expireTimer = view.object().Add<ExpireTimer>();
    view.expireTimer->expireTimeText = AddCounterPill(body, "TimeLeft", "icons/clock", position, 330);
    // This is the object around the text, not the text itself. The label below takes the same
    // position, so the two overlap if both are active.
    view.timerText = view.expireTimer->expireTimeText->object().Parent();
    view.onlyNowText = AddLabel(body, "promo.only_now", position, {600, 80}, TextStyles::Score.Sized(60)).object();
    Pulse(*view.onlyNowText);
}

void AddBuyButton(PromoPanel& view, Object& body, Vec2 position) {
    Button& buy = AddPriceButton(body, "BuyOffer", position, ButtonSize);
    Pulse(buy.object());
    buy.onClick.Wire(view, &PromoPanel::TryInGamePurchaseComplete);
    view.SimpleBuyButton = buy;
    // The children are found by the names AddPriceButton gives them. TextCost is dereferenced at
    // once, so a change of that name fails here at run time.
    view.PaidSimpleBuyButtonView = buy.object().FindChild("Price");
    view.SimpleBuyButtonCostText = buy.object().FindChild("TextCost")->Get<Text>();
    view.FreeSimpleBuyButtonView = AddLabel(buy.object(), "promo.free", {0, 7}, {410, 90}, TextStyles::Label).object();
}

PromoPanel& AddPromoPanel(Object& canvas) {
    const Panel panel =
        AddPanel(canvas, "PromoPanel",
                 {.heading = "promo.heading", .size = {920, 1360}, .hasCloseButton = false, .position = {0, -70}});
    auto& view = panel.root.Add<PromoPanel>();
    view.panelControler = panel.controler;
    view.kitView = AddKit(panel.body, {0, 335}, "OfferCatInfo");
    view.commentText = AddText(panel.body, "Comment", "", {0, -215}, {790, 190}, TextStyles::Body.Sized(42));
    AddCountdown(view, panel.body, {0, -375});
    AddBuyButton(view, panel.body, {0, -535});
    AddCloseButton(panel.body, "ClosePromoPanel", {434, 654}).onClick.Wire(view, &PromoPanel::ClosePanel);
    return view;
}

} // namespace

void AddPromotions(const MapHud& hud, Object& main) {
    const auto [button, timer] = AddTimedButton(hud.rightColumn, "Offer");
    auto& offer = button.object().Add<PromoButton>();
    offer.kitView = AddKitPicture(button.object(), {0, 26}, 132);
    Bob(offer.kitView->object(), 3);
    offer.expireTimer = timer;
    offer.promoPanel = AddPromoPanel(hud.canvas);
    button.onClick.Wire(offer, &PromoButton::OpenOffer);
    main.Add<PromoManager>().promoButton = offer;
}

} // namespace purrlark

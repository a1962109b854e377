/*
 * Builds the two panels that offer a purchase: going on with a level that has run out of moves or
 * time, and buying a booster or lives. Prices and amounts come from the ShopSettings file and are
 * copied into the components while building. Goods, titles and buttons for every case are made up
 * front, often on the same spot, and the behaviour components hold references to them so that they
 * can pick the ones that fit.
 */
#include "scenes/panels/Offers.h"

#include "data/behaviours/AutoSetInteractive.h"
#include "data/localization/LocalizedText.h"
#include "data/sprites/AutoSetRandomCatSprite.h"
#include "engine/storage/Settings.h"
#include "gameplay/boosters/BuyProposalPanel.h"
#include "interface/buttons/BonusBuyButton.h"
#include "interface/buttons/HideableButton.h"
#include "interface/buttons/LifeBuyButton.h"
#include "interface/counters/UpperPanel.h"
#include "interface/level/BuyExtraStepsPanel.h"
#include "interface/level/LoseLifePanel.h"
#include "interface/level/PauseMenu.h"
#include "interface/shops/ShopSettings.h"
#include "scenes/kit/Panel.h"
#include "scenes/panels/TopBar.h"

namespace purrlark {
namespace {

// Returns the label and not the card, so the offer reaches a card through its text.
Text& AddGiftCard(Object& row, std::string_view card, std::string_view icon, std::string key) {
    Object& frame = AddPicture(row, card, {}, {340, 270}).object();
    Bob(AddIcon(frame, icon, {0, 42}, 150).object(), 5);
    return AddLabel(frame, std::move(key), {0, -72}, {290, 70}, TextStyles::Title.Sized(46));
}

// Kind is the component that does the buying. It is added to the button's own object, so
// button.object() leads from it to the price text and the other children.
template <class Kind>
Kind& AddBuyButton(Object& body, std::string name, std::string key, Vec2 position) {
    Button& button = AddPriceButton(body, std::move(name), position, {700, 160}, std::move(key));
    Pulse(button.object());
    return button.object().Add<Kind>();
}

/// One of the level's cats, sad until the game goes on. Its lower edge needs something in front of it.
void AddHungryGuest(Object& place, float x, BonusBuyButton& playOn) {
    // The guest has no sprite yet; AutoSetRandomCatSprite is there to supply it. The sad state is
    // set before the purchase event is wired to SetJoy, which is what cheers the guest up.
    Object& picture = place.AddChild("Guest", {x, 0});
    picture.SetScale(0.72f);
    picture.Add<SpriteRenderer>();
    auto& guest = picture.Add<AutoSetRandomCatSprite>();
    guest.VisitorAnimation = VisitorAnimationState::Sad;
    playOn.onBuyEvent.Wire(guest, &AutoSetRandomCatSprite::SetJoy);
}

/// Grey at first, so that a swipe meant for the board does not land on it.
Button& AddGiveUpButton(Object& body, Vec2 position) {
    Button& button = AddButton(body, "GiveUp", "continue.give_up", position, Tone::Red, {420, 126});
    button.object().Add<HideableButton>();
    // The delay is 0.8 seconds, counted by the component and not by this function.
    button.object().Add<AutoSetInteractive>().delayInSeconds = 0.8f;
    return button;
}

} // namespace

BuyExtraStepsPanel& AddContinuationOffer(Object& canvas, const TopBar& bar, PauseMenu& pauseMenu,
                                         LoseLifePanel& loseLife) {
    // There is no close button, so the player has to choose between buying and giving up.
    const Panel panel = AddPanel(canvas, "ContinuePanel",
                                 {.heading = "continue.no_moves", .size = {900, 1340}, .hasCloseButton = false});
    panel.root.Add<UpperPanelUser>(bar.upperPanel);
    auto& offer = panel.root.Add<BuyExtraStepsPanel>();
    offer.pauseMenu = pauseMenu;
    offer.thisPanelControler = panel.controler;
    // The two titles, for no moves and for no time, lie on each other. The second is a child of
    // the heading and takes its full size, so it follows the heading if that is moved.
    Object& heading = panel.heading->object();
    offer.noStepsText = panel.heading;
    offer.noSecondsText = AddLabel(heading, "continue.no_time", {}, UiRect::Of(heading).Size(), TextStyles::Heading);

    // The guests are added before the card with the plea, which therefore covers their lower
    // edges.
    Object& guests = panel.body.AddChild("Guests", {0, 145});
    Object& counter = AddPicture(panel.body, "ui/card", {0, 92}, {810, 120}).object();
    AddLabel(counter, "continue.plea", {0, 2}, {740, 80});
    AddMascot(panel.body, "out_of_moves", {0, 150}, 0.76f);
    // Five cards go into this row, but they cannot all be shown: at 340 wide with gaps of 30 they
    // would need 5 x 340 + 4 x 30 = 1820, and the panel is 900 wide. Two take 710 and fit.
    Object& gifts = AddRow(panel.body, "Gifts", {0, -125}, 30);
    offer.addStepsText = AddGiftCard(gifts, "ui/card_blue", "icons/extra_moves", "continue.add_moves");
    offer.addSecondsText = AddGiftCard(gifts, "ui/card_blue", "icons/extra_time", "continue.add_seconds");
    offer.addPawText = AddGiftCard(gifts, "ui/card_gold", "icons/paw", "continue.add_paw");
    offer.addBombText = AddGiftCard(gifts, "ui/card_gold", "icons/bomb", "continue.add_bomb");
    offer.addPurrlarkText = AddGiftCard(gifts, "ui/card_gold", "icons/purrlark", "continue.add_purrlark");

    const auto prices = LoadSettings<ShopSettings>("ShopSettings");
    // The cost has to be set before the buy button below copies it into its own settings.
    offer.continueCost = prices.continueCost;
    offer.stepsToAddCount = prices.stepsToAddCount;
    offer.secondsToAddCount = prices.secondsToAddCount;
    offer.buyButton = AddBuyButton<BonusBuyButton>(panel.body, "BuyContinuation", "continue.play_on", {0, -375});
    offer.buyButton->isContinueOption = true;
    offer.buyButton->consumableItemSettings = {.Cost = offer.continueCost};
    // The child is found by name. AddPriceButton makes it, so renaming it there breaks this line,
    // as the result is used without a check.
    offer.buyButtonText = offer.buyButton->object().FindChild("TextCost")->Get<Text>();
    AddHungryGuest(guests, -275, *offer.buyButton);
    AddHungryGuest(guests, 275, *offer.buyButton);
    // Giving up leads to the lose-life panel first, and not straight to the defeat.
    AddGiveUpButton(panel.body, {0, -535}).onClick.Wire(loseLife, &LoseLifePanel::InitializeForDefeat);
    return offer;
}

BuyProposalPanel& AddBuyProposal(Object& canvas, const TopBar& bar) {
    const Panel panel = AddPanel(canvas, "BuyProposalPanel",
                                 {.heading = "shop.lives",
                                  .size = {900, 1040},
                                  .ribbon = Ribbon::Green,
                                  .hasPeekingCat = true,
                                  .position = {0, -90}});
    panel.root.Add<UpperPanelUser>(bar.upperPanel);
    auto& proposal = panel.root.Add<BuyProposalPanel>();
    // The heading was made with a fixed translation key. Its LocalizedText is removed so that it
    // cannot write "shop.lives" over the title that the proposal sets for the goods on offer.
    panel.heading->object().Get<LocalizedText>()->DestroyNow();
    proposal.titleText = panel.heading;
    proposal.bombLocId = "shop.bomb";
    proposal.purrlarkLocId = "shop.purrlark";
    proposal.pawLocId = "shop.paw";
    proposal.lifesLocId = "shop.lives";
    // The pictures carry no names, so their order is the key: bomb, purrlark, paw.
    proposal.bonusImages = {Sprite("icons/bomb"), Sprite("icons/purrlark"), Sprite("icons/paw")};
    proposal.lifesImage = Sprite("icons/heart");

    AddRays(panel.body, {0, 150}, 560);
    proposal.bonusImage = AddSlot(panel.body, "Goods", {0, 150}, {270, 270});
    Bob(proposal.bonusImage->object());
    AddSparkles(panel.body, {0, 150}, {440, 340});
    proposal.countText = AddText(panel.body, "Amount", "", {160, 40}, {200, 120}, TextStyles::Score.Sized(96));
    proposal.aboutText = AddText(panel.body, "About", "", {0, -160}, {740, 170});

    // The booster prices stay in the proposal, since the booster is known only when the panel is
    // opened. The lives have a single price, which goes straight to their button below.
    const auto prices = LoadSettings<ShopSettings>("ShopSettings");
    proposal.bombItemSettings = prices.bomb;
    proposal.purrlarkItemSettings = prices.purrlark;
    proposal.pawItemSettings = prices.paw;
    // The two buy buttons share one place, so just one should be visible at a time. They are
    // separate because a booster and lives are bought by different components; both close the
    // panel through onBuyEvent.
    proposal.bonusBuyButton = AddBuyButton<BonusBuyButton>(panel.body, "BuyOfferedBooster", "common.buy", {0, -365});
    proposal.bonusBuyButton->onBuyEvent.Wire(panel.controler, &PanelControler::DisappearAndDisable);
    proposal.lifeBuyButton = AddBuyButton<LifeBuyButton>(panel.body, "BuyOfferedLives", "common.buy", {0, -365});
    proposal.lifeBuyButton->type = LifeBuyType::SimpleLife;
    proposal.lifeBuyButton->consumableItemSettings = prices.allLives;
    proposal.lifeBuyButton->onBuyEvent.Wire(panel.controler, &PanelControler::DisappearAndDisable);
    return proposal;
}

} // namespace purrlark

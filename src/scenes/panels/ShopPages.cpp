/*
 * Fills the pages of the shop with cards and buttons that sell goods or show ways to earn
 * goldfish. Cards of a page share one column, made when the first card is added. A card that sells
 * something gets one settings item for both its text and its button, so the amount shown and the
 * item bought cannot drift apart. FillGoldfishPage reads DataManager::instance and
 * AdsSystem::instance, so both must exist by then. The lives page must get its ShopLifesPanel
 * before its cards, because AddLives looks it up on the page.
 */
#include "scenes/panels/ShopPages.h"

#include "data/DataManager.h"
#include "engine/core/Enum.h"
#include "engine/storage/Settings.h"
#include "features/unlocks/HideButtonScript.h"
#include "interface/buttons/BonusBuyButton.h"
#include "interface/buttons/FridgeBuyButton.h"
#include "interface/buttons/LifeBuyButton.h"
#include "interface/shops/ShopBonusesPanel.h"
#include "interface/shops/ShopLifesPanel.h"
#include "interface/shops/ShopSettings.h"
#include "interface/utilities/AutoReplaceItemTextValues.h"
#include "scenes/kit/Panel.h"
#include "services/ads/AdsSystem.h"

namespace purrlark {
namespace {

using Gate = HideButtonScript::HideButtonMode;

constexpr Vec2 CardSize{850, 280};
// Left edge of a card's texts. Labels are placed by their middle, so half the width is added: the
// title, 590 wide, sits at -210 + 295 = 85.
constexpr float TextX = -210;

ShopSettings Prices() {
    return LoadSettings<ShopSettings>("ShopSettings");
}

// Looks the column up by name, so a page can be filled in several steps: AddFridgeCard after
// FillBoostersPage extends the same column instead of laying a second one over it.
Object& ColumnOf(Object& page) {
    Object* column = page.FindChild("Cards");
    return column != nullptr ? *column : AddColumn(page, "Cards", {}, 18);
}

/// Its title is the key's text, where "{X}" is the amount, and the line below that the text of the key and "_short".
Object& AddCard(Object& page, std::string_view frame, std::string_view icon, const std::string& key, float textWidth) {
    Object& card = AddPicture(ColumnOf(page), frame, {}, CardSize).object();
    AddIcon(card, "ui/glow", {-315, 8}, 250);
    AddIcon(card, icon, {-315, 8}, 165);
    AddLabel(card, key, {TextX + 295, 78}, {590, 64}, TextStyles::Title.Sized(50).Aligned(Align::Start)).object().name =
        "TextCountToBuy";
    // The width depends on what stands to the right. With 305 the text spans -210 to 95, clear of
    // the price button of AddGoods, which is 280 wide around 260 and so starts at 120.
    AddLabel(card, key + "_short", {TextX + textWidth / 2, -35}, {textWidth, 140},
             TextStyles::Body.Sized(34).Aligned(Align::Start));
    return card;
}

// Kind must be a component with consumableItemSettings. It is returned so that the caller can set
// the fields of that kind.
template <class Kind>
Kind& MakeBuyButton(Button& button, const ConsumableItemSettings& item) {
    auto& buy = button.object().Add<Kind>();
    buy.consumableItemSettings = item;
    return buy;
}

template <class Kind>
Kind& AddGoods(Object& page, std::string name, std::string_view frame, std::string_view icon, const std::string& key,
               const ConsumableItemSettings& item) {
    Object& card = AddCard(page, frame, icon, key, 305);
    card.Add<AutoReplaceItemTextValues>().consumableItemSettings = item;
    return MakeBuyButton<Kind>(AddPriceButton(card, std::move(name), {260, -42}, {280, 126}), item);
}

// The page and the button have their origin in the middle, so half the size is the top right
// corner. A 280 by 126 button gives {140, 63}, and the lock goes to {118, 61}; the 700 by 156 one
// on the fridge page gives {328, 76}.
void LockUntil(Gate gate, BuyButton& buy) {
    const Vec2 topRight = UiRect::Of(buy.object()).Size() / 2;
    AddLock(buy, topRight - Vec2{22, 2});
    auto& script = buy.object().Add<HideButtonScript>();
    script.thisHideableButton = buy;
    script.mode = gate;
}

// One word yields the asset and text names: "paw" gives "icons/paw", "shop.paw_pack" and, through
// AddCard, "shop.paw_pack_short". A new booster needs them all.
void AddBooster(Object& page, ShopBonusesPanel& shop, BonusType type, const std::string& word,
                const ConsumableItemSettings& item, Gate gate) {
    auto& buy = AddGoods<BonusBuyButton>(page, fmt::format("Buy{}", EnumName(type)), "ui/card", "icons/" + word,
                                         "shop." + word + "_pack", item);
    buy.type = type;
    LockUntil(gate, buy);

    // AddGoods puts the button directly on the card, so its parent is the card. The burst is
    // placed there, behind the same point as the icon, and not on the button.
    Object& card = *buy.object().Parent();
    Object& burst = AddStarBurst(card, {-315, 8});
    burst.SetActive(false);
    // Going off and on again gives a fresh activation when a second purchase comes while the burst
    // is still active. The burst is captured by reference, which holds because it lives on the
    // same card as the button.
    buy.onBuyEvent.Wire([&burst] {
        burst.SetActive(false);
        burst.SetActive(true);
    });
    // Slots are chosen by the enum's index, not by the order of the cards, so the cards can be
    // reordered freely.
    shop.countTextes[ToIndex(type)] = AddBadge(card, {-255, -62}, "ui/badge_green");
}

LifeBuyButton& AddLives(Object& page, std::string name, std::string_view frame, std::string_view icon, LifeBuyType type,
                        const std::string& key, const ConsumableItemSettings& item) {
    auto& buy = AddGoods<LifeBuyButton>(page, std::move(name), frame, icon, key, item);
    buy.type = type;
    buy.shopLifesPanel = page.Get<ShopLifesPanel>();

    // A second button of the same size covers the buy button, hidden until it is needed. Its click
    // is wired to the sound alone, so it starts no purchase.
    Object& refusal = AddBox(buy.object(), buy.object().name + "Refused", {}, UiRect::Of(buy.object()).Size());
    refusal.SetActive(false);
    buy.blockedButton = refusal.Add<Button>();
    buy.blockedButton->onClick.Wire(buy, &BuyButton::ClickSound);
    return buy;
}

void SellFridge(FridgeBuyButton& buy, ShopPanel& boosterShop) {
    buy.shopBonusesPanel = boosterShop;
    LockUntil(Gate::OpenIfFridgeAreOpened, buy);
}

// There is nothing to buy here, so an item with just a Count is made up to feed the text
// replacement. The default width is the title's, as such a card has no price button.
Object& AddWayToEarn(Object& page, std::string_view frame, std::string_view icon, const std::string& key, int amount,
                     float textWidth = 590) {
    Object& card = AddCard(page, frame, icon, key, textWidth);
    card.Add<AutoReplaceItemTextValues>().consumableItemSettings = {.Count = amount};
    return card;
}

} // namespace

Button& FillGoldfishPage(Object& page) {
    AddWayToEarn(page, "ui/card_gold", "icons/star", "shop.earn_stars",
                 DataManager::instance->commonSettings.GoldFishPresentOnAllStars);
    // The narrower 450 text ends at 240, which leaves room for the round button: 130 wide around
    // 340, it starts at 275.
    Object& video = AddWayToEarn(page, "ui/card_blue", "icons/video", "shop.earn_cartoon",
                                 AdsSystem::instance->adsSettings.fishRewardAmount, 450);
    AddWayToEarn(page, "ui/card_green", "icons/calendar", "shop.earn_daily", 0);
    return AddRoundButton(video, "VideoOffer", "icons/play", {340, -30}, Tone::Green, 130);
}

void FillBoostersPage(Object& page, ShopBonusesPanel& shop) {
    const ShopSettings prices = Prices();
    AddBooster(page, shop, BonusType::Paw, "paw", prices.paw, Gate::OpenIfPawIsOpened);
    AddBooster(page, shop, BonusType::Bomb, "bomb", prices.bomb, Gate::OpenIfBombIsOpened);
    AddBooster(page, shop, BonusType::Purrlark, "purrlark", prices.purrlark, Gate::OpenIfClewIsOpened);
}

void FillLivesPage(Object& page) {
    const ShopSettings prices = Prices();
    auto& buttons = page.Add<ShopLifesPanel>().buyButtons;
    // Slots do not follow the order of the cards: infinite lives are added last but take slot 0.
    // Keep the indexes when moving cards.
    buttons[1] = AddLives(page, "BuyOneLife", "ui/card", "icons/heart", LifeBuyType::SimpleLife, "shop.one_life",
                          prices.oneLife);
    buttons[2] = AddLives(page, "BuyAllLives", "ui/card", "icons/hearts", LifeBuyType::SimpleLife, "shop.all_lives",
                          prices.allLives);
    buttons[0] = AddLives(page, "BuyInfiniteLives", "ui/card_gold", "icons/heart_infinite", LifeBuyType::InfiniteLife,
                          "shop.infinite_lives", prices.infiniteLives);
}

void FillFridgePage(Object& page, ShopPanel& boosterShop) {
    AddRays(page, {0, 170}, 640, Color::Hex(0x7fd0ff));
    Bob(AddIcon(page, "icons/fridge_closed", {0, 170}, 520).object(), 8);
    AddSparkles(page, {0, 170}, {520, 460});
    AddLabel(page, "shop.fridge_about", {0, -175}, {780, 160}, TextStyles::Body.Sized(40));
    // The button stands on the page itself, without a card, so MakeBuyButton is called directly
    // and no item text is replaced.
    SellFridge(MakeBuyButton<FridgeBuyButton>(AddPriceButton(page, "BuyFridge", {0, -365}, {700, 156}, "common.buy"),
                                              Prices().fridge),
               boosterShop);
}

void AddFridgeCard(Object& page, ShopPanel& boosterShop) {
    SellFridge(
        AddGoods<FridgeBuyButton>(page, "BuyFridge", "ui/card_blue", "icons/fridge", "shop.fridge", Prices().fridge),
        boosterShop);
}

} // namespace purrlark

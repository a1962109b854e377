/*
 * Assembles two shops: the map's, with four tabs, and the level's, with boosters and fridges on
 * one page. Both take their ShopBonusesPanel and its confirmation panel from AddBoosterShop, and
 * fill their pages through the functions of ShopPages. The ShopBonusesPanel has to come before the
 * pages that use it, since booster cards store their count badges in it and fridge buttons refer
 * to it.
 */
#include "scenes/panels/Shops.h"

#include "engine/ui/SharedTextSize.h"
#include "interface/buttons/HideableButton.h"
#include "interface/counters/UpperPanel.h"
#include "interface/shops/BigShopPanel.h"
#include "interface/shops/ShopBonusesPanel.h"
#include "interface/utilities/ButtonsChoicer.h"
#include "scenes/kit/Panel.h"
#include "scenes/panels/ShopPages.h"
#include "scenes/panels/TopBar.h"
#include "services/economy/CoinsManager.h"

namespace purrlark {
namespace {

// The component goes on the owner, but the confirmation panel goes on the canvas, so it is not a
// child of the shop it serves. With no close button of its own, it is closed by either of the two
// buttons here.
ShopBonusesPanel& AddBoosterShop(Object& owner, Object& canvas, const TopBar& bar) {
    const Panel confirm = AddPanel(canvas, "ConfirmPurchase", {.size = {820, 520}, .hasCloseButton = false});
    AddLabel(confirm.body, "shop.confirm", {0, 80}, {680, 180});
    Closes(AddButton(confirm.body, "ButtonClosePurchase", "common.cancel", {-175, -120}, Tone::Orange, SmallButtonSize),
           confirm.root);
    Closes(AddButton(confirm.body, "ButtonOkPurchase", "common.buy", {175, -120}, Tone::Green, SmallButtonSize),
           confirm.root);

    auto& shop = owner.Add<ShopBonusesPanel>();
    shop.coinsManager = bar.wallet;
    shop.confirmPanel = confirm.root;
    return shop;
}

/// Returns the tab's page. Add them in the order of ShopType.
Object& AddTab(BigShopPanel& shop, Object& body, const std::string& name, std::string_view icon, std::string key) {
    // The number of tabs so far gives the place: -321, -107, 107 and 321 for the four. The 1.5
    // centres exactly four tabs, so it must change if their number does.
    const float x = (static_cast<float>(shop.shops.size()) - 1.5f) * 214;
    Button& tab = AddBareButton(body, name + "Tab", {x, 440}, {196, 184});
    AddPicture(tab.object(), "ui/card_gold", {}, {196, 184}).object().name = "Sprite";
    AddIcon(tab.object(), icon, {0, 26}, 96);
    Text& label = AddLabel(tab.object(), std::move(key), {0, -44}, {180, 44}, TextStyles::Title.Sized(31));
    // SharedTextSize and ButtonsChoicer are fetched from the shop's object, so AddMapShop has to
    // add both before the first tab.
    shop.object().Get<SharedTextSize>()->texts.emplace_back(label);
    // The tab's button, its entry in the choicer and its page are appended together, so one index
    // means the same tab in all three lists.
    shop.tabButtons.emplace_back(tab.object().Add<HideableButton>());
    shop.object().Get<ButtonsChoicer>()->buttons.emplace_back(tab);
    return *shop.shops.emplace_back(AddBox(body, name, {0, -130}));
}

} // namespace

MapShop AddMapShop(Object& canvas, const TopBar& bar) {
    const Panel panel =
        AddPanel(canvas, "ShopPanel",
                 {.heading = "shop.heading", .size = {ShopWidth, 1320}, .hasPeekingCat = true, .position = {0, -150}});
    panel.root.Add<UpperPanelUser>(bar.upperPanel);
    auto& shop = panel.root.Add<BigShopPanel>();
    auto& tabs = panel.root.Add<ButtonsChoicer>();
    tabs.notChosenColor = Color::Hex(0xe6cdb8, 0.45f);
    tabs.chosenSizeMultipler = 1.08f;
    // The choicer follows the shop's choice through this event, so the highlighted tab changes
    // with the page.
    shop.onShopChosen.Add(&tabs, &ButtonsChoicer::ChooseButton);
    // A label that had to shrink alone would look smaller than its neighbours.
    panel.root.Add<SharedTextSize>();

    Button& videoButton = FillGoldfishPage(AddTab(shop, panel.body, "FishShop", "icons/goldfish", "shop.goldfish"));
    Object& boosters = AddTab(shop, panel.body, "BonusShop", "icons/bomb", "shop.boosters");
    ShopBonusesPanel& boosterShop = AddBoosterShop(boosters, canvas, bar);
    FillBoostersPage(boosters, boosterShop);
    FillLivesPage(AddTab(shop, panel.body, "LifeShop", "icons/heart", "shop.lives"));
    FillFridgePage(AddTab(shop, panel.body, "FridgeShop", "icons/fridge", "shop.fridge_tab"), boosterShop);
    return {shop, videoButton};
}

ShopBonusesPanel& AddLevelShop(Object& canvas, const TopBar& bar) {
    const Panel panel =
        AddPanel(canvas, "ShopPanel",
                 {.heading = "shop.heading", .size = {ShopWidth, 1380}, .hasPeekingCat = true, .position = {0, -160}});
    // Here the component sits on the panel's root, while the cards go on a separate page inside
    // the body.
    ShopBonusesPanel& shop = AddBoosterShop(panel.root, canvas, bar);
    shop.shopMode = ShopMode::LevelShop;
    shop.upperPanel = bar.upperPanel;
    Object& page = AddBox(panel.body, "BonusShop", {0, -30});
    FillBoostersPage(page, shop);
    AddFridgeCard(page, shop);
    return shop;
}

} // namespace purrlark

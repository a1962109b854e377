/*
 * Lays out the controls round the map: a header, two side columns, zoom buttons, the bottom bar, a
 * folding menu and the city switcher. AddMapHud builds them on one canvas, fills in the
 * controllers and MapReferences as it goes, and returns the places where features may add more.
 * AddSideButton and AddMenuItem are then called with those places, so the HUD has to exist first.
 * FoldingClips serves both the menu lines and the strip of cities.
 */
#include "scenes/map/MapHud.h"

#include "interface/buttons/HideableButton.h"
#include "interface/counters/CountUpdater.h"
#include "interface/map/BottomPanelController.h"
#include "interface/map/ButtonAnimationManager.h"
#include "interface/map/MapCatButton.h"
#include "interface/map/MapClearance.h"
#include "interface/map/MapReferences.h"
#include "interface/map/PinchZoom.h"
#include "interface/shops/BigShopPanel.h"
#include "scenes/kit/Panel.h"
#include "scenes/map/CitySwitcher.h"
#include "scenes/tutorial/Markers.h"

namespace purrlark {
namespace {

constexpr float ColumnX = 438;
constexpr float ColumnTop = 650;
constexpr float HeaderY = 952;
constexpr float BarY = -850;

Object& AddSideColumn(Object& canvas, std::string name, float x) {
    Object& column = AddBox(canvas, std::move(name), {x, ColumnTop}, {170, 1050});
    // With the pivot at the top, the position names the upper edge, and the column hangs down from
    // there.
    UiRect::Of(column).SetPivot(UiRect::Top);
    column.Add<LineLayout>(LineLayout::Axis::Column, 26.0f).vertical = Align::Start;
    return column;
}

void AddZoomButtons(Object& canvas, MapClearance& clearance) {
    const auto add = [&](std::string name, std::string_view icon, float y, bool zoomsIn) {
        Button& button = AddRoundButton(canvas, std::move(name), icon, {-470, y}, Tone::Blue, 96);
        // The handler copies its flag and looks up the pinch zoom at the tap, so it holds on to
        // nothing from this method.
        button.onClick.Wire([zoomsIn] { MapReferences::instance->pinchZoom->MakeSmallZoom(zoomsIn); });
        // The map's clearance is told of the button, as it is of the columns, because both lie
        // over the map.
        clearance.covers.emplace_back(button.object());
    };
    add("ZoomIn", "icons/plus", -570, true);
    add("ZoomOut", "icons/minus", -676, false);
}

HideableButton& AddBoosterButton(Object& row, std::string name, std::string_view icon, CountMode count,
                                 BigShopPanel& shop) {
    Button& button = AddRoundButton(row, std::move(name), icon, {}, Tone::Cream, 146);
    // The shop is captured by reference and must outlive the button.
    button.onClick.Wire([&shop] { shop.Initialize(ShopType::BonusShop); });
    AddBadge(button.object(), {50, -46}).object().Add<CountUpdater>(count);
    return button.object().Add<HideableButton>();
}

Button& AddSuperCatButton(Object& row) {
    Button& button = AddRoundButton(row, "SuperCats", "supercats/super_cat_frank_s", {}, Tone::Orange, 184);
    // The kit's icon child is enlarged to 164 inside a button of 184, and its Image also becomes
    // the view's cat picture.
    Object& face = *button.object().FindChild("Sprite");
    UiRect::Of(face).SetSize({164, 164});
    MarkForTutorial(button.object(), "superCatButton");
    auto& hideable = button.object().Add<HideableButton>();
    auto& view = button.object().Add<MapCatButton>();
    view.catImage = face.Get<Image>();
    // The view and the bottom panel's controller are given the same HideableButton, so both act on
    // one state.
    view.hideableButton = hideable;
    return button;
}

Object& AddMenu(Object& canvas, Button& toggle) {
    // The pivot is at the bottom, which puts the lower edge at -850 + 125 = -725. The lines pile
    // up from there, above the bar.
    Object& menu = AddBox(canvas, "MenuItems", {290, BarY + 125}, {460, 800});
    UiRect::Of(menu).SetPivot(UiRect::Bottom);
    menu.Add<LineLayout>(LineLayout::Axis::Column, 8.0f).vertical = Align::End;
    menu.Add<RenderGroup>(1);
    // The group starts with no buttons, and AddMenuItem adds them one at a time.
    auto& group = menu.Add<ButtonAnimationManager>();
    toggle.onClick.Wire(group, &ButtonAnimationManager::ChangeState);
    return menu;
}

} // namespace

MapHud AddMapHud(BigShopPanel& shop, MapReferences& references) {
    // One step below the Hud order, so whatever is on that layer is drawn over these controls.
    Object& canvas = Canvas::Create("MapHud", CanvasOrder::Hud - 1);
    AddPicture(canvas, "ui/panel", {0, HeaderY}, {1240, 320}).object().Add<TouchTarget>();
    Object& leftColumn = AddSideColumn(canvas, "LeftColumn", -ColumnX);
    Object& rightColumn = AddSideColumn(canvas, "RightColumn", ColumnX);
    AddZoomButtons(canvas, *references.mapClearance);
    references.mapClearance->columns = {leftColumn, rightColumn};

    Object& bar = AddPicture(canvas, "ui/panel", {0, BarY - 90}, {1180, 340}).object();
    bar.Add<TouchTarget>();
    Object& row = AddRow(canvas, "BottomBar", {0, BarY}, 20);
    // The order of these calls is the order in the row: super cats, paw, bomb, purrlark, shop and
    // menu.
    Button& superCatButton = AddSuperCatButton(row);
    auto& gates = row.Add<BottomPanelController>();
    gates.superCatButton = superCatButton.object().Get<HideableButton>();
    // The slot numbers belong to the controller and differ from the order on screen: the paw comes
    // first in the row but sits in slot 2. Moving a button must not change its slot.
    gates.bonusButtons[2] = AddBoosterButton(row, "MapPaw", "icons/paw", CountMode::PawCount, shop);
    gates.bonusButtons[0] = AddBoosterButton(row, "MapBomb", "icons/bomb", CountMode::BombCount, shop);
    gates.bonusButtons[1] = AddBoosterButton(row, "MapPurrlark", "icons/purrlark", CountMode::PurrlarkCount, shop);
    AddRoundButton(row, "MapShop", "icons/shop", {}, Tone::Green, 156).onClick.Wire([&shop] {
        shop.Initialize(ShopType::FishShop);
    });
    Object& menu = AddMenu(canvas, AddRoundButton(row, "MapMenu", "icons/arrow_up", {}, Tone::Blue, 146));
    // The menu and the strip of cities both go into this list, as each is a group that can be
    // unfolded.
    references.buttonToControlNotOpened.emplace_back(menu.Get<ButtonAnimationManager>());

    const CitySwitcher switcher = AddCitySwitcher(canvas);
    references.buttonToControlNotOpened.emplace_back(switcher.strip);
    return {canvas, leftColumn, rightColumn, switcher.cityButtons, switcher.backButton, superCatButton, menu};
}

Button& AddSideButton(Object& column, std::string name, std::string_view icon, std::string captionKey) {
    Button& button = AddBareButton(column, std::move(name), {}, {170, 190});
    AddIcon(button.object(), "ui/round_cream", {0, 16}, 148);
    // The icon is added after the cream disc so as to lie on it, and is renamed because callers
    // look for "Sprite".
    AddIcon(button.object(), icon, {0, 22}, 104).object().name = "Sprite";
    Image& pill = AddPicture(button.object(), "ui/pill_dark", {0, -70}, {172, 52});
    // The pill is just 52 high, so its borders are drawn smaller to fit.
    pill.borderScale = 0.65f;
    AddLabel(pill.object(), std::move(captionKey), {0, 1}, {148, 40}, TextStyles::Label.Sized(30));
    return button;
}

Button& AddMenuItem(const MapHud& hud, std::string name, std::string_view icon, std::string captionKey) {
    Button& button = AddButton(hud.menu, std::move(name), std::move(captionKey), {}, Tone::Blue, {460, 126}, icon);
    // A line starts out inactive because the menu starts folded, which is also the state that
    // Disappear leaves behind.
    button.object().SetActive(false);
    // The menu must come from AddMapHud, as its group is used unchecked.
    auto& group = *hud.menu.Get<ButtonAnimationManager>();
    // The line slides in from 260 to the right and back out the same way.
    group.buttons.emplace_back(button.object().Add<Animator>(FoldingClips({260, 0}), Animator::Timing::Real));
    button.onClick.Wire(group, &ButtonAnimationManager::ChangeStateIfShowState);
    return button;
}

// The two clips mirror each other. With {260, 0}, Appear runs from 260 to 0 and Disappear from 0
// to 260. Appear is fully opaque after half its time, 0.15 seconds, so the overshoot at the end is
// seen. Disappear ends by deactivating the object, so a folded button neither shows nor takes
// taps.
AnimatorController FoldingClips(Vec2 foldedOffset) {
    return {Clip("Appear", 0.3f)
                .MoveX(foldedOffset.x, 0, Ease::OutBack)
                .MoveY(foldedOffset.y, 0, Ease::OutBack)
                .Fade({{0, 0}, {0.5f, 1}}),
            Clip("Disappear", 0.18f)
                .MoveX(0, foldedOffset.x, Ease::In)
                .MoveY(0, foldedOffset.y, Ease::In)
                .Fade(1, 0)
                .AtEnd(Deactivate)};
}

} // namespace purrlark

/*
 * Adds the bonus city to the map: a timed side button, the invitation it opens, and the panel that
 * gives the prize. The button's PromoCityButton must exist before the invitation, which stores its
 * panel and kit view in it. A PromoCityHandler on the main object is then given that button, the
 * prize panel and the map's other buttons. From the invitation the player enters the city through
 * MainMenu::LoadCity, and the prize panel's button calls GiveReward.
 */
#include "data/localization/LocalizationManager.h"
#include "features/bonuscity/PromoCityButton.h"
#include "features/bonuscity/PromoCityHandler.h"
#include "features/bonuscity/PromoCityPanel.h"
#include "features/promo/ExpireTimer.h"
#include "features/promo/KitView.h"
#include "features/unlocks/FeatureManager.h"
#include "features/unlocks/HideButtonScript.h"
#include "interface/buttons/HideableButton.h"
#include "interface/map/MainMenu.h"
#include "scenes/kit/Panel.h"
#include "scenes/map/MapHud.h"
#include "scenes/promo/PromoScreens.h"

namespace purrlark {
namespace {

constexpr Vec2 PanelSize{920, 1280};
// Both panels use these places, so the invitation and the prize show the kit, text and button at
// the same spots.
constexpr Vec2 KitPlace{0, 295};
constexpr Vec2 TextPlace{0, -255};
constexpr Vec2 TextSize{790, 210};
constexpr Vec2 ButtonPlace{0, -490};

/// A bonus level counts as the last one opened, and so passes every feature's gate. The way in therefore opens with the
/// last of the features.
void LockForBeginners(Button& enter) {
    auto& hideable = enter.object().Add<HideableButton>();
    AddLock(hideable, {215, 45});
    auto& gate = enter.object().Add<HideButtonScript>();
    gate.thisHideableButton = hideable;
    gate.mode = HideButtonScript::HideButtonMode::OpenIfFirstAttemptDailyTasksAreOpened;

    // The note is a child of the blocked button, so it is shown and hidden with it. Its "{X}" is
    // filled once, when the panel is built, from the level in FeatureManager::instance, which must
    // exist by then.
    AddText(hideable.blockedButton->object(), "OpensAt", Localize("bonus_city.opens_at"), {0, 108}, {700, 50},
            TextStyles::Title.Sized(38))
        .Replace("{X}", std::to_string(FeatureManager::instance->settings.levelIdFirstAttemptDailyTaskOpened));
}

void AddInvitation(Object& canvas, PromoCityButton& entry) {
    const Panel panel =
        AddPanel(canvas, "BonusCityPanel",
                 {.heading = "bonus_city.heading", .size = PanelSize, .ribbon = Ribbon::Purple, .hasPeekingCat = true});
    entry.promoCityPanel = panel.root;
    entry.prizeView = AddKit(panel.body, KitPlace, "InvitationCatInfo");
    AddLabel(panel.body, "bonus_city.invitation", TextPlace, TextSize, TextStyles::Body.Sized(42));
    Button& enter = AddButton(panel.body, "EnterBonusCity", "bonus_city.enter", ButtonPlace);
    Pulse(enter.object());
    LockForBeginners(enter);
    enter.onClick.Wire([] { MainMenu::LoadCity(City::BonusCity); });
}

PromoCityPanel& AddPrizePanel(Object& canvas) {
    // Without a close button, the player is led to the take button, which is wired to GiveReward.
    const Panel panel = AddPanel(canvas, "BonusCityPrizePanel",
                                 {.heading = "bonus_city.won",
                                  .size = PanelSize,
                                  .ribbon = Ribbon::Gold,
                                  .hasCloseButton = false,
                                  .hasPeekingCat = true});
    AddConfetti(panel.root);
    auto& prize = panel.root.Add<PromoCityPanel>();
    prize.kitView = AddKit(panel.body, KitPlace, "PrizeCatInfo");
    AddLabel(panel.body, "bonus_city.won_text", TextPlace, TextSize, TextStyles::Body.Sized(42));
    Button& take = AddButton(panel.body, "TakeBonusCityPrize", "common.take", ButtonPlace);
    Pulse(take.object());
    take.onClick.Wire(prize, &PromoCityPanel::GiveReward);
    return prize;
}

} // namespace

void AddBonusCity(const MapHud& hud, Object& main) {
    const auto [button, timer] = AddTimedButton(hud.rightColumn, "BonusCity");
    // AddTimedButton has already added the round backing as child 0 and the time pill as child 1.
    // Moving the picture to 1 puts it between them, so the pill stays in front where they overlap:
    // the picture reaches down to -51 and the pill up to -44.
    AddIcon(button.object(), "cities/bonus_city", {0, 22}, 146).object().SetSiblingIndex(1);
    auto& entry = button.object().Add<PromoCityButton>();
    entry.expireTimer = timer;
    AddInvitation(hud.canvas, entry);
    button.onClick.Wire(entry, &PromoCityButton::OpenInvitation);

    // The handler is on the main object and not on the side button, because AddTimedButton returns
    // that button inactive.
    auto& handler = main.Add<PromoCityHandler>();
    handler.promoCityButton = entry;
    handler.victoryPanel = AddPrizePanel(hud.canvas);
    handler.promoButtons = hud.rightColumn;
    handler.cityButtons = hud.cityButtons;
    handler.backButton = hud.backButton;
}

} // namespace purrlark

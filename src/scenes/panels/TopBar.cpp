/*
 * Creates the scene's wallet services and the bar with the lives and goldfish counters. The
 * services come first, since the countdown text is handed to the LifeController once the lives
 * counter exists. One flag, staysOnScreen, decides whether the bar starts active, where the
 * counters stand, and whether they have a plus or a backing picture.
 */
#include "scenes/panels/TopBar.h"

#include "engine/animation/Animator.h"
#include "engine/storage/Settings.h"
#include "interface/counters/CountUpdater.h"
#include "interface/counters/DeltaTimeText.h"
#include "interface/counters/UpperPanel.h"
#include "interface/shops/ShopSettings.h"
#include "scenes/kit/Panel.h"
#include "services/economy/CoinsManager.h"
#include "services/economy/LifeController.h"

namespace purrlark {
namespace {

constexpr float BarY = 884;
constexpr float PillWidth = 304;

struct Counter {
    Button& button;
    Text& text;
};

Counter AddCounter(Object& bar, std::string name, std::string_view icon, float x, bool hasPlus) {
    Button& button = AddBareButton(bar, std::move(name), {x, 0}, {PillWidth + 20, 120});
    Text& text = AddCounterPill(button.object(), "Pill", icon, {}, PillWidth);
    if (hasPlus) {
        AddIcon(button.object(), "icons/plus_green", {PillWidth / 2 - 26, 2}, 76);
        // The text gives way to the plus: at 154 wide around 2 it ends at 79, and the plus, 76
        // wide around 126, starts at 88.
        text.object().SetLocalPosition({2, 2});
        UiRect::Of(text.object()).SetSize({PillWidth - 150, 64});
    }
    return {button, text};
}

DeltaTimeText& AddCountdown(Text& time) {
    // The icon is found by its sprite name, so the lives counter must be made with "icons/heart".
    // With another icon the search would find nothing and the dereference would fail.
    Object& heart = *time.object().Parent()->FindChild("icons/heart");
    auto& countdown = time.object().Add<DeltaTimeText>();
    countdown.maxTextLocId = "shop.lives_full";
    countdown.lifesCountText = AddText(heart, "LivesCount", "", {0, 3}, {70, 60}, TextStyles::Number);
    countdown.lifesCountText->object().Add<CountUpdater>(CountMode::LifesCount);
    countdown.infinityImage = AddIcon(heart, "icons/heart_infinite", {}, UiRect::Of(heart).Size().x);
    return countdown;
}

} // namespace

TopBar AddTopBar(Object& canvas, bool staysOnScreen) {
    // The services have an object of their own, so deactivating the bar does not deactivate them.
    Object& services = Object::Create("Wallet");
    auto& wallet = services.Add<CoinsManager>();
    auto& lifeController = services.Add<LifeController>();
    // The same item that the lives page sells as all lives.
    lifeController.lifeRestoreItem = LoadSettings<ShopSettings>("ShopSettings").allLives;

    Object& bar = AddBox(canvas, "TopBar", {0, BarY});
    bar.SetActive(staysOnScreen);
    bar.Add<RenderGroup>(CanvasOrder::Hud).overridesSorting = true;
    bar.Add<TouchGroup>();
    auto& upperPanel = bar.Add<UpperPanel>();
    upperPanel.staysOnScreen = staysOnScreen;
    // The bar slides in from 160 above its place and back out. Hide takes its length from the
    // UpperPanel, so the clip and the component agree on when it ends.
    const AnimatorController clips{Clip("Show", 0.35f).MoveY(160, 0, Ease::OutBack),
                                   Clip("Hide", upperPanel.hideLength).MoveY(0, 160, Ease::InBack)};
    bar.Add<Animator>(clips, Animator::Timing::Real);

    if (!staysOnScreen) {
        AddPicture(bar, "ui/panel", {0, 60}, {1240, 320});
    }
    // On the map the counters stand at -326 and 56, leaving space on the right. In a level they
    // stand at -185 and 197, close to centred.
    const float left = staysOnScreen ? -326 : -185;
    const Counter lives = AddCounter(bar, "Lives", "icons/heart", left, staysOnScreen);
    lifeController.TimerText = AddCountdown(lives.text);
    const Counter goldfish = AddCounter(bar, "Goldfish", "icons/goldfish", left + 382, staysOnScreen);
    goldfish.text.object().Add<CountUpdater>(CountMode::CoinsCount);
    return {upperPanel, lives.button, goldfish.button, wallet};
}

} // namespace purrlark

/*
 * Builds the panels that end a level, one for a win and one for a defeat, and wires their buttons
 * to the PauseMenu passed in. Each builder lays out the parts, adds the behaviour component to the
 * panel's root and stores the parts in that component's fields, so later code works through the
 * component and need not search the tree. Texts and slots that depend on the result are made empty
 * here. The handlers keep a reference to the PauseMenu, which therefore has to outlive both
 * panels.
 */
#include "scenes/panels/LevelEnd.h"

#include "data/DataManager.h"
#include "engine/animation/Animator.h"
#include "interface/counters/ImageCountElement.h"
#include "interface/counters/InfinityModeChecker.h"
#include "interface/counters/UpperPanel.h"
#include "interface/level/DefeatPanel.h"
#include "interface/level/PauseMenu.h"
#include "interface/level/VictoryPanel.h"
#include "scenes/kit/Panel.h"
#include "scenes/panels/TopBar.h"
#include "scenes/testing/BalanceScene.h"

namespace purrlark {
namespace {

// Positions are centres: the picture spans x from -150 to -20 and the text box from -10 to 180.
// The text is aligned to its start, so a short number stays next to the picture.
ImageCountElement& AddImageCount(Object& parent, Vec2 position) {
    Object& box = AddBox(parent, "ImageCount", position);
    auto& element = box.Add<ImageCountElement>();
    element.image = AddSlot(box, "Picture", {-85, 0}, {130, 130});
    element.countText =
        AddText(box, "Count", "", {85, 0}, {190, 90}, TextStyles::Score.Sized(68).Aligned(Align::Start));
    return element;
}

// The empty socket is visible from the start, while the star in it is inactive until something
// switches it on. The turn is set on the socket, so the star and its burst lean with it. The burst
// is added before the icon, which puts it behind.
Object& AddStar(Object& body, Vec2 position, float side, float angle) {
    // One controller is built on the first call and shared by every star. The star comes in
    // transparent, turned by 50 degrees and at 2.4 times its size, is squeezed to 0.85 just as the
    // turn ends, then springs back to 1.
    static const AnimatorController stamp{Clip("Stamp", 0.45f)
                                              .Scale({{0, 2.4f}, {0.45f, 0.85f, Ease::In}, {1, 1, Ease::OutBack}})
                                              .Turn({{0, -50}, {0.45f, 0}})
                                              .Fade({{0, 0}, {0.25f, 1}})};
    Object& socket = AddIcon(body, "icons/star_large_empty", position, side).object();
    socket.SetRotation(angle);
    Object& star = AddBox(socket, "Star");
    star.SetActive(false);
    AddStarBurst(star);
    AddIcon(star, "icons/star_large", {}, side).object().Add<Animator>(stamp, Animator::Timing::Real);
    return star;
}

// The text keeps a margin of 40 from the card's left edge at -380, whatever its width. For 350 the
// centre is (350 - 760) / 2 + 40 = -165, so it spans -340 to 10; for 520 the centre is -80 and it
// ends at 180. What lies to its right has to start beyond that end.
Object& AddRewardView(Object& body, std::string name, std::string_view card, std::string key, float textWidth) {
    constexpr Vec2 Size{760, 190};
    Object& view = AddPicture(body, card, {0, -275}, Size).object();
    view.name = std::move(name);
    AddLabel(view, std::move(key), {(textWidth - Size.x) / 2 + 40, 4}, {textWidth, 140}, TextStyles::Body.Sized(42));
    return view;
}

// The three views lie on the same spot, so just one should be visible at a time.
void AddRewardViews(Object& body, VictoryPanel& victory) {
    victory.awardView = AddRewardView(body, "Award", "ui/card_gold", "victory.award", 350);
    victory.awardElement = AddImageCount(*victory.awardView, {185, 4});
    // The amount is read once, while the panel is built, so DataManager::instance has to exist by
    // then.
    victory.awardForThreeStars = {DataManager::instance->commonSettings.GoldFishPresentOnAllStars,
                                  RewardType::Goldfish};
    AddSparkles(*victory.awardView, {185, 0}, {330, 150});

    victory.alreadyGivenView = AddRewardView(body, "AlreadyGiven", "ui/well", "victory.already_given", 520);
    AddIcon(*victory.alreadyGivenView, "icons/check_green", {275, 0}, 120);
    victory.no3starsView = AddRewardView(body, "NoThreeStars", "ui/well", "victory.no_three_stars", 520);
    AddIcon(*victory.no3starsView, "icons/goldfish_pile_2", {275, 4}, 160);
}

} // namespace

VictoryPanel& AddVictoryPanel(Object& canvas, const TopBar& bar, PauseMenu& pauseMenu) {
    const Panel panel =
        AddPanel(canvas, "VictoryPanel", {.heading = "victory.heading", .size = {900, 1280}, .ribbon = Ribbon::Gold});
    // The close button and Next both end in VictoryGame and differ in the flag alone: false here,
    // true for Next.
    panel.closeButton->onClick.Wire([&pauseMenu] { pauseMenu.VictoryGame(false); });
    panel.root.Add<UpperPanelUser>(bar.upperPanel);
    auto& victory = panel.root.Add<VictoryPanel>();

    // The rays share the mascot's x and are added first, so that they stay behind it.
    AddRays(panel.body, {-190, 60}, 520);
    AddMascot(panel.body, "victory", {-190, -150}, 0.76f);
    // The index runs from left to right, but the larger middle star is made last so that it lies
    // in front where the turned side stars come near it.
    victory.stars[0] = AddStar(panel.body, {-250, 385}, 220, 12);
    victory.stars[2] = AddStar(panel.body, {250, 385}, 220, -12);
    victory.stars[1] = AddStar(panel.body, {0, 405}, 270, 0);
    AddLabel(panel.body, "victory.score", {205, 125}, {340, 70}, TextStyles::Title.Colored(Palette::SoftInk));
    victory.scoreText = AddText(panel.body, "Score", "", {205, 25}, {350, 120}, TextStyles::Score);
    AddRewardViews(panel.body, victory);

    AddRoundButton(panel.body, "Replay", "icons/restart", {-290, -490}, Tone::Orange, 156)
        .onClick.Wire(pauseMenu, &PauseMenu::RestartGameAfterWin);
    Button& next = AddButton(panel.body, "Next", "common.next", {100, -490}, Tone::Green, {540, 160});
    next.onClick.Wire([&pauseMenu] { pauseMenu.VictoryGame(true); });
    Pulse(next.object());
    AddConfetti(panel.root);
    AddTestResultNotice(panel.root);
    return victory;
}

// With no close button, the ways out on this panel are Home and Retry.
DefeatPanel& AddDefeatPanel(Object& canvas, PauseMenu& pauseMenu) {
    const Panel panel =
        AddPanel(canvas, "DefeatPanel",
                 {.heading = "defeat.heading", .size = {900, 1220}, .ribbon = Ribbon::Purple, .hasCloseButton = false});
    AddMascot(panel.body, "defeat", {0, 30}, 0.85f);
    AddLabel(panel.body, "defeat.comfort", {0, -70}, {740, 120});

    Object& well = AddPicture(panel.body, "ui/well", {0, -245}, {760, 180}).object();
    AddLabel(well, "defeat.lives_left", {-165, 0}, {350, 130});
    ImageCountElement& lives = AddImageCount(well, {205, 0});
    Object& count = lives.countText->object();
    // The "∞" is a child of the count's own object and takes the count's style at a larger size,
    // so a change to that style in AddImageCount reaches it too.
    count.Add<InfinityModeChecker>().infText =
        AddText(count, "Infinity", "∞", {}, {190, 130}, lives.countText->style.Sized(110));

    AddRoundButton(panel.body, "DefeatHome", "icons/home", {-290, -460}, Tone::Blue, 156)
        .onClick.Wire(pauseMenu, &PauseMenu::DefeatGame);
    Button& retry = AddButton(panel.body, "Retry", "defeat.retry", {100, -460}, Tone::Green, {540, 160});
    retry.onClick.Wire(pauseMenu, &PauseMenu::TryToRestartAfterDefeat);
    Pulse(retry.object());

    auto& defeat = panel.root.Add<DefeatPanel>();
    defeat.imageCountElement = lives;
    return defeat;
}

} // namespace purrlark

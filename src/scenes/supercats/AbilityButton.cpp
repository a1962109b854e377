/*
 * Builds the round ability button at the head of the booster row, with the prompt and the leaping
 * cat that go with it. AddAbilityButton stacks the button's layers, hands the ones that change to
 * SuperCatAbilityButton, and hangs the prompt and the cameo on the row's parent. Those two and the
 * ready glow start inactive. The portraits in them come from AddCurrentCat, which leaves the
 * choice of sprite to a component.
 */
#include "data/localization/LocalizedText.h"
#include "data/sprites/AutoSetCurrentSuperCatSprite.h"
#include "engine/animation/Animator.h"
#include "features/supercats/SuperCatAbilityButton.h"
#include "interface/buttons/ButtonLongPress.h"
#include "scenes/kit/Panel.h"
#include "scenes/supercats/SuperCatScreens.h"
#include "scenes/tutorial/Markers.h"

namespace purrlark {
namespace {

constexpr Vec2 BadgeSize{152, 152};

Image& AddCurrentCat(Object& parent, Vec2 position, Vec2 size) {
    Image& portrait = AddSlot(parent, "Cat", position, size);
    portrait.object().Add<AutoSetCurrentSuperCatSprite>();
    return portrait;
}

/// Lies over the bar table, clear of the board.
LocalizedText& AddPrompt(Object& canvas) {
    Object& pill = AddPicture(canvas, "ui/card_gold", {20, 334}, {840, 116}).object();
    pill.SetActive(false);
    PopIn(pill);
    AddCurrentCat(pill, {-430, 46}, {221, 238});
    return *AddLabel(pill, "", {42, 3}, {690, 80}, TextStyles::Title.Sized(42)).object().Get<LocalizedText>();
}

/// The cat leaps up from its button, takes a bow and drops out of sight.
Object& AddCameo(Object& canvas) {
    // Keys are shares of 1.3 seconds: the cat is up after about 0.29 and starts to drop at about
    // 0.98. The clip ends by switching the cameo off, so it is ready to be activated again.
    static const AnimatorController clips{
        Clip("Bow", 1.3f)
            .MoveY({{0, -420}, {0.22f, 0, Ease::OutBack}, {0.75f, 14}, {1, -460, Ease::InBack}})
            .Turn({{0, 20}, {0.25f, -6}, {0.5f, 4}, {0.75f, -4}, {1, 10}})
            .AtEnd(Deactivate)};
    Object& cameo = AddBox(canvas, "Cameo", {-310, -815});
    cameo.SetActive(false);
    cameo.Add<Animator>(clips, Animator::Timing::Real);
    AddRays(cameo, {}, 460);
    AddCurrentCat(cameo, {}, {299, 322});
    AddStarBurst(cameo);
    return cameo;
}

} // namespace

SuperCatAbilityButton& AddAbilityButton(Object& boosterRow) {
    // Enlarge ends at 1.18, Chosen holds it, and Normal starts from it; change the three together,
    // or the button jumps between clips.
    static const AnimatorController clips{
        Clip("Idle"),
        Clip("Enlarge", 0.25f).Scale(1, 1.18f, Ease::OutBack).Then("Chosen"),
        Clip("Chosen", 0.9f).Scale(1.18f, 1.18f).Turn({{0, 0}, {0.25f, 7}, {0.75f, -7}, {1, 0}}).Loop(),
        Clip("Normal", 0.2f).Scale(1.18f, 1).Then("Idle"),
    };
    Object& object = AddBareButton(boosterRow, "Ability", {}, {170, 170}).object();
    object.SetSiblingIndex(0);
    object.Add<Animator>(clips, Animator::Timing::Real);
    object.Add<ButtonLongPress>();
    MarkForTutorial(object, "abilityButton");

    auto& button = object.Add<SuperCatAbilityButton>();
    // The two circles make a cream disc with a dark rim 7 wide, half of 156 - 142.
    AddIcon(object, "ui/circle", {}, 156).color = Palette::Ink;
    AddIcon(object, "ui/circle", {}, 142).color = Palette::Cream;
    // The faint image and the filling one share place and size, so the radial fill, empty at
    // first, uncovers the full picture over its pale copy.
    button.emptyImage = AddSlot(object, "Empty", {}, BadgeSize);
    button.emptyImage->color.a = 0.45f;
    button.fillingImage = AddSlot(object, "Filling", {}, BadgeSize);
    button.fillingImage->fill = Image::Fill::Radial;
    button.fillingImage->fillAmount = 0;

    Object& ready = AddBox(object, "Ready");
    ready.SetActive(false);
    // Index 0 moves the glow ahead of the circles and images made before it, and so behind them on
    // the screen.
    ready.SetSiblingIndex(0);
    Pulse(AddRays(ready, {}, 360));
    AddStarBurst(ready);
    AddSparkles(ready, {}, {250, 230});
    button.ps_Ready = ready;

    // The row must already have a parent. Hung there, the prompt and the cameo are not scaled with
    // the button.
    Object& canvas = *boosterRow.Parent();
    button.promptText = AddPrompt(canvas);
    button.cameo = AddCameo(canvas);
    return button;
}

} // namespace purrlark

/*
 * Builds the shared skeleton of a panel and the parts that may go on it. AddBarePanel makes an
 * inactive root that holds a dimmer and a body, with an animator and a PanelControler; AddPanel
 * calls it, then turns the body into a frame and adds the ribbon and close button that PanelLook
 * asks for. AddYesNoPanel fills such a frame with a question and hands both buttons to a
 * YesNoPanel on the root. The clips find their parts by the child names "Dimmer" and "Body", so
 * those names must stay in step.
 */
#include "scenes/kit/Panel.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/core/Enum.h"
#include "interface/panels/YesNoPanel.h"

namespace purrlark {
namespace {

const AnimatorController& PanelClips() {
    // Key times are fractions of the clip: the dimmer is full at 0.6 of 0.38 s, about 0.23 s. On
    // the way out the body is gone by 0.75, before the dimmer has finished fading.
    static const AnimatorController clips{Clip("Appear", 0.38f)
                                              .On("Dimmer")
                                              .Fade({{0, 0}, {0.6f, 1}})
                                              .On("Body")
                                              .Fade({{0, 0}, {0.25f, 1}})
                                              .Scale(0.6f, 1, Ease::OutBack)
                                              .MoveY(-140, 0, Ease::OutCubic),
                                          Clip("Disappear", PanelControler::DisappearSeconds)
                                              .On("Dimmer")
                                              .Fade({{0.3f, 1}, {1, 0}})
                                              .On("Body")
                                              .Fade({{0.55f, 1}, {0.75f, 0}})
                                              .Scale({{0, 1}, {0.75f, 0.4f, Ease::InBack}})};
    return clips;
}

void AddHeading(Panel& panel, const PanelLook& look) {
    constexpr float Drop = 30;
    // Leaves 65 pixels on either side, up to a cap: a panel 900 wide gets a ribbon of 770, and
    // from 930 on it stays at 800.
    const float width = std::min(look.size.x - 130, 800.0f);
    panel.heading = &AddRibbon(panel.body, look.heading, {}, width, look.ribbon);
    Object& ribbon = *panel.heading->object().Parent();
    UiRect::Of(ribbon).Anchor(UiRect::Top, {0, -Drop});
    if (look.hasPeekingCat) {
        ribbon.AddChild("PeekingCat", {0, 86}).Add<SpriteRenderer>(Sprite("mascots/peek"));
    }
}

} // namespace

Panel AddBarePanel(Object& parent, std::string name, Color dimmer) {
    Object& root = parent.AddChild(std::move(name));
    root.SetActive(false);
    root.Add<UiRect>(Camera::ScreenSize);
    root.Add<RenderGroup>(PanelControler::FirstOrder).overridesSorting = true;
    root.Add<Animator>(PanelClips(), Animator::Timing::Real);
    AddDimmer(root, dimmer);
    // Braces evaluate from left to right, so the body is there, over the dimmer, before the
    // PanelControler is added.
    return {root, AddBox(root, "Body", {}, Camera::ScreenSize), root.Add<PanelControler>()};
}

Panel AddPanel(Object& parent, std::string name, const PanelLook& look) {
    Panel panel = AddBarePanel(parent, std::move(name));
    panel.body.SetLocalPosition(look.position);
    UiRect::Of(panel.body).SetSize(look.size);
    panel.body.Add<Image>(Sprite("ui/panel"));
    if (!look.heading.empty()) {
        AddHeading(panel, look);
    }
    if (look.hasCloseButton) {
        panel.closeButton = &AddCloseButton(panel.body, "Close" + panel.root.name, {});
        // On a wide panel it moves inwards, to keep off the edge of the screen.
        const float inset = std::max(26.0f, (look.size.x - Camera::ScreenSize.x) / 2 + 82);
        // The inset stays 26 until the panel is within 112 pixels of the screen's width, and is 82
        // where the two are equal.
        UiRect::Of(panel.closeButton->object()).Anchor(UiRect::TopRight, {-inset, -26});
        Closes(*panel.closeButton, panel.root);
    }
    return panel;
}

Text& AddRibbon(Object& parent, std::string key, Vec2 position, float width, Ribbon ribbon) {
    constexpr std::array Sprites{"ui/ribbon", "ui/ribbon_blue", "ui/ribbon_green", "ui/ribbon_purple",
                                 "ui/ribbon_gold"};
    // Sprites follows the order of the Ribbon enum; at() throws for a value added there without a
    // sprite here.
    Object& band = AddPicture(parent, Sprites.at(ToIndex(ribbon)), position, {width, 170}).object();
    // The words get 220 less than the band, so the width must be above that.
    return AddLabel(band, std::move(key), {0, 17}, {width - 220, 90}, TextStyles::Heading);
}

YesNoPanel& AddYesNoPanel(Object& parent, const std::string& name, std::string headingKey, std::string questionKey,
                          std::string_view mascot) {
    const Panel panel = AddPanel(
        parent, name,
        {.heading = std::move(headingKey), .size = {880, 1000}, .ribbon = Ribbon::Blue, .hasCloseButton = false});
    AddMascot(panel.body, mascot, {0, -20}, 0.75f);
    AddLabel(panel.body, std::move(questionKey), {0, -160}, {740, 220});

    auto& question = panel.root.Add<YesNoPanel>();
    // The buttons need the name as well as the panel does, so it is copied each time and not
    // moved.
    question.noButton = AddButton(panel.body, "No" + name, "common.no", {-185, -360}, Tone::Orange, SmallButtonSize);
    question.yesButton = AddButton(panel.body, "Yes" + name, "common.yes", {185, -360}, Tone::Green, SmallButtonSize);
    return question;
}

} // namespace purrlark

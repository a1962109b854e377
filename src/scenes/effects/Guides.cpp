/*
 * Builds two animated helpers, a pointing hand and a cat at the screen's edge, and hands back the
 * script that runs each. Every gesture of the hand is a clip on the same two children, \"Finger\"
 * and \"Ripple\", and the clicking and swiping ones share one routine for the press. Callers get
 * the objects fully wired, with the hand still inactive.
 */
#include "scenes/effects/Guides.h"

#include "engine/animation/Animator.h"
#include "interface/effects/HandEffect.h"
#include "interface/scenery/LeftCat.h"
#include "scenes/effects/EffectLayers.h"
#include "scenes/kit/Widgets.h"

namespace purrlark {
namespace {

/// The finger is down between these two moments of the clip.
Clip& Press(Clip& clip, float down, float up) {
    // The sprites are captured by value below, because the clip keeps calling the lambda long
    // after this function has returned.
    const Sprite raised("icons/hand");
    const Sprite pressed("icons/hand_pressed");
    // The ripple needs 0.4 of the clip after the finger lands, so down must not exceed 0.6. For
    // \"Clicking\", down 0.3 makes the ring grow and fade out by 0.7.
    return clip.On("Finger")
        .Scale({{0, 1.15f}, {down, 0.95f}, {up, 0.95f}, {1, 1.15f}})
        .Drive([=](Object& finger, float t) {
            finger.Get<SpriteRenderer>()->sprite = t > down && t < up ? pressed : raised;
        })
        .On("Ripple")
        .Scale({{down, 0}, {down + 0.4f, 1, Ease::OutCubic}})
        .Fade({{down + 0.1f, 1}, {down + 0.4f, 0}})
        .Loop();
}

Clip Swipe(std::string name, Vec2 direction) {
    const Vec2 way = direction * 110;
    Clip clip(std::move(name), 1.4f);
    // The finger moves from 0.25 to 0.65, inside the press from 0.2 to 0.75, so it reads as a
    // drag. It has faded out by the end, which hides the jump back to the start.
    clip.On("Finger")
        .MoveX({{0.25f, 0}, {0.65f, way.x}})
        .MoveY({{0.25f, 0}, {0.65f, way.y}})
        .Fade({{0, 0}, {0.12f, 1}, {0.85f, 1}, {1, 0}});
    return Press(clip, 0.2f, 0.75f);
}

AnimatorController HandClips() {
    Clip click("Clicking", 1);
    // The idle hand presses nothing, so its ripple is held at zero alpha.
    return {
        Clip("Idle", 1.2f).On("Finger").MoveY({{0, 0}, {0.5f, -22}, {1, 0}}).On("Ripple").Fade(0, 0).Loop(),
        Press(click, 0.3f, 0.55f),
        Swipe("SwipingLeft", {-1, 0}),
        Swipe("SwipingRight", {1, 0}),
        Swipe("SwipingUp", {0, 1}),
        Swipe("SwipingDown", {0, -1}),
    };
}

} // namespace

HandEffect& AddHand(Object& parent) {
    Object& object = parent.AddChild("Hand");
    object.SetActive(false);
    object.Add<RenderGroup>(CanvasOrder::Tutorial + 10).overridesSorting = true;
    object.AddChild("Ripple").Add<SpriteRenderer>(Sprite("fx/ring")).color = EffectColors::Gold;
    Object& finger = object.AddChild("Finger");
    finger.SetRotation(22);
    finger.Add<SpriteRenderer>(Sprite("icons/hand"));

    auto& hand = object.Add<HandEffect>();
    hand.thisAnimator = object.Add<Animator>(HandClips(), Animator::Timing::Real);
    return hand;
}

LeftCat& AddLeftCat(Object& canvas) {
    constexpr float Away = -430;
    // The extra 12 pixels push the cat slightly past the left edge of a centred canvas.
    Object& object = canvas.AddChild("LeftCat", {-Camera::ScreenSize.x / 2 - 12, -380});
    object.Add<SpriteRenderer>(Sprite("mascots/left_cat"));
    object.Add<Animator>(AnimatorController{Clip("Hidden").Fade(0, 0),
                                            Clip("Appear", 0.4f).MoveX(Away, 0, Ease::OutCubic),
                                            Clip("Disappear", 0.35f).MoveX(0, Away, Ease::In).Then("Hidden")});
    // Waving has an Animator of its own, so it loops on while the other one slides the cat in or
    // out.
    object.Add<Animator>(
        AnimatorController{Clip("Wave", 0.8f).Frames({"mascots/left_cat", "mascots/left_cat_2"}).Loop()});

    auto& cat = object.Add<LeftCat>();
    cat.progressText = AddText(object, "Progress", "", {265, -120}, {170, 90}, TextStyles::Title);
    return cat;
}

} // namespace purrlark

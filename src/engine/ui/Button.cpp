/*
 * Shrinks the button on a press and springs it back on release, through an animator that the first
 * press adds.
 */
#include "engine/ui/Button.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

namespace purrlark {
namespace {

const AnimatorController& SquashClips() {
    constexpr float Width = 0.95f;
    constexpr float Height = 0.88f;
    // Release starts at the Width and Height where Press ends, so the two clips join.
    static const AnimatorController clips{
        Clip("Idle"),
        Clip("Press", 0.07f).ScaleX({{0, 1}, {1, Width, Ease::Out}}).ScaleY({{0, 1}, {1, Height, Ease::Out}}),
        Clip("Release", 0.3f)
            .ScaleX({{0, Width}, {0.5f, 1.03f}, {1, 1}})
            .ScaleY({{0, Height}, {0.35f, 1.07f}, {0.7f, 0.98f}, {1, 1}})
            .Then("Idle")};
    return clips;
}

} // namespace

void Button::OnPress(Vec2) {
    if (!squashes) {
        return;
    }
    if (!squash) {
        squash = object().Add<Animator>(SquashClips(), Animator::Timing::Real);
    }
    squash->Play("Press");
}

void Button::OnRelease() {
    // Tests the animator, not `squashes`, so a button switched off during a press still springs
    // back.
    if (squash && IsLive()) {
        squash->Play("Release");
    }
}

} // namespace purrlark

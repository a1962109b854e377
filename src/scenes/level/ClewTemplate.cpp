/*
 * Builds the ball of yarn and the templates for what it trails. BuildClew sets up the ball with
 * its two animators and gives Clew one template for a rope and one for a knot; the rope in turn
 * carries BuildSegment for its links. These are functions, so no rope or knot exists until one is
 * called.
 */
#include "board/clew/Clew.h"
#include "board/clew/Rope.h"
#include "engine/animation/Animator.h"
#include "engine/physics/HingedBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/level/BoardParts.h"

namespace purrlark {
namespace {

/// Each hop's rope is one order higher, and a board has up to 81 of them.
constexpr int RopeOrder = 100;
// With 81 hops the ropes reach 181 at most, so knots cover them all and the ball covers the knots.
constexpr int KnotOrder = 185;
constexpr int ClewOrder = 186;

void BuildSegment(Object& object) {
    const Sprite yarn("pieces/rope");
    object.Add<SpriteRenderer>(yarn, RopeOrder);
    auto& body = object.Add<HingedBody>();
    // Taken from the sprite, as segmentHeight is in BuildRope; both must use the same picture for
    // the links to match.
    body.size = yarn.WorldSize();
    body.gravityScale = 0.25f;
    body.damping = 3;
}

void BuildRope(Object& object) {
    object.Add<LineRenderer>().order = RopeOrder;
    auto& rope = object.Add<Rope>();
    rope.visualType = Rope::VisualType::Sprites;
    rope.SegmentsPrefabs = {BuildSegment};
    rope.segmentHeight = Sprite("pieces/rope").WorldSize().y;
    rope.overlapFactor = -0.1f;
    rope.HangFirstSegment = true;
}

void BuildKnot(Object& object) {
    static const AnimatorController Tie{Clip("Tie", 0.25f).Scale(0, 1, Ease::OutBack)};
    object.Add<SpriteRenderer>(Sprite("pieces/knot"), KnotOrder);
    object.Add<Animator>(Tie);
}

} // namespace

void BuildClew(Object& object) {
    static const AnimatorController Clips{Clip("Idle"), Clip("Jump", 0.2f)
                                                            .MoveY({{0, 0}, {0.5f, 30, Ease::Out}, {1, 0, Ease::In}})
                                                            .Scale({{0, 1}, {0.5f, 1.25f}, {1, 1}})};
    static const AnimatorController Rolling{Clip("Roll", 0.5f).Turn(0, -360, Ease::Linear).Loop()};

    // Rolling turns this child while the jump moves and scales the parent, so the two animators
    // never drive the same object.
    Object& ball = object.AddChild("Ball");
    ball.Add<SpriteRenderer>(Sprite("pieces/clew"), ClewOrder);
    ball.Add<Animator>(Rolling);
    object.Add<Animator>(Clips);

    auto& clew = object.Add<Clew>();
    clew.ropePrefab = BuildRope;
    clew.knotSprite = BuildKnot;
    clew.forwardSpeed = 20;
    clew.maxForwardSpeed = 36;
}

} // namespace purrlark

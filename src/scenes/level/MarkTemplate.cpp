/*
 * Builds one board piece: a root object with the collider, body and SimpleMark, and a child that
 * carries the pictures. Two animators work on the piece: the one on the root plays the clips of
 * MarkClips on the child by its name, and the one on the child plays the short jolts of JoltClips.
 * Since the clips move the child, the root's collider keeps its size while the picture swells,
 * turns or vanishes.
 */
#include "board/marks/SimpleMark.h"
#include "data/DataManager.h"
#include "data/LayerMasks.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/level/BoardParts.h"

namespace purrlark {
namespace {

constexpr float DieSeconds = 0.2f;
constexpr float PulseSeconds = 0.5f;
constexpr float BombSize = 1.08f;

// The name must match the child that BuildMark adds. Without a length the clip is a held pose, as
// in ExtraSize.
Clip OnSprite(std::string name, float seconds = 0) {
    return Clip(std::move(name), seconds).On("Sprite");
}

// It ends on the value it starts from, so a looped clip has no jump. A peak below the rest makes a
// dip instead: Pulse(1, 0) shrinks the piece to nothing at half time and brings it back.
Clip::Keys Pulse(float rest, float peak) {
    return {{0, rest}, {0.5f, peak}, {1, rest}};
}

// A swing that dies away: a reach of 9 gives 9, -9, 4.5, -3 and 0. A negative reach starts it to
// the other side.
Clip::Keys Shake(float reach) {
    return {{0, 0}, {0.15f, reach}, {0.4f, -reach}, {0.65f, reach / 2}, {0.85f, -reach / 3}, {1, 0}};
}

// The size overshoots its goal by 0.2 before it settles: from 1 to 1.04 it passes through 1.24.
// The three FodderSize clips connect, each starting at the size where the one before ends: 1.04,
// then 1.1.
Clip Swell(std::string name, float from, float to) {
    return OnSprite(std::move(name), 0.35f).Scale({{0, from}, {0.35f, to + 0.2f, Ease::Out}, {1, to, Ease::OutBack}});
}

Clip Burst(std::string name, float turn) {
    return OnSprite(std::move(name), 0.35f).Scale(Pulse(1, 1.3f)).Turn(Shake(turn)).Then("Idle");
}

AnimatorController MarkClips() {
    // The deaths share this swelling and shrinking and differ only in their turn: none, 70 or -70.
    const Clip::Keys vanish{{0, 1}, {0.3f, 1.25f, Ease::Out}, {1, 0, Ease::In}};
    return {
        Clip("Idle"),
        OnSprite("Die_1", DieSeconds).Scale(vanish),
        OnSprite("Die_2", DieSeconds).Scale(vanish).Turn(0, 70, Ease::In),
        OnSprite("Die_3", DieSeconds).Scale(vanish).Turn(0, -70, Ease::In),

        OnSprite("ExtraSize").Scale(BombSize, BombSize),
        OnSprite("LoopPingPongSize", 0.9f).Scale(Pulse(1, BombSize)).Loop(),
        OnSprite("Loop_V_PingPongSize", 0.9f).Squash(Pulse(1, 1.1f)).Loop(),
        OnSprite("Loop_H_PingPongSize", 0.9f).Squash(Pulse(1, 0.91f)).Loop(),
        OnSprite("Loop_VH_PingPongSize", 1.4f).Squash({{0, 1}, {0.25f, 1.1f}, {0.75f, 0.91f}, {1, 1}}).Loop(),
        OnSprite("PingPongSize", PulseSeconds).Scale(Pulse(BombSize, 1.35f)),
        OnSprite("PingPongSizeForSimple", PulseSeconds).Scale(Pulse(1, 1.25f)).Then("Idle"),

        Swell("FodderSize1", 1, 1.04f),
        Swell("FodderSize2", 1.04f, 1.1f),
        OnSprite("FodderSize3", 0.45f)
            .Scale({{0, 1.1f}, {0.25f, 1.4f, Ease::Out}, {0.5f, 0.8f}, {1, 1, Ease::OutBack}}),

        Burst("Bomb-Geom_1", 14),
        Burst("Bomb-Geom_2", -14),
        Burst("Bomb-Geom_3", 24),
        OnSprite("Zip", 0.34f).MoveX(Shake(9)).Squash(Pulse(1, 1.2f)).Then("Idle"),
        OnSprite("Reshuffle", 0.334f).Scale(Pulse(1, 0)).Turn(0, 360),
    };
}

/// A squashed piece is also lowered, so that it stays on the floor.
AnimatorController JoltClips() {
    // In Land the squash and the drop use the same key times, 0.25 and 0.65. Change them together,
    // or the piece leaves the floor while it is flat.
    return {
        Clip("Idle"),
        Clip("Land", 0.24f)
            .Squash({{0, 1}, {0.25f, 0.84f, Ease::Out}, {0.65f, 1.05f}, {1, 1}})
            .MoveY({{0, 0}, {0.25f, -9, Ease::Out}, {0.65f, 4}, {1, 0}})
            .Then("Idle"),
        Clip("Pop", 0.4f).Scale({{0, 0.6f}, {0.35f, 1.4f, Ease::Out}, {1, 1, Ease::OutBack}}).Then("Idle"),
        Clip("Hit", 0.3f).Turn(Shake(10)).Scale(Pulse(1, 1.1f)).Then("Idle"),
    };
}

} // namespace

// Exactly one row high, so that a stack rests on the cells' centres; narrower, so that columns never touch.
void BuildMark(Object& object) {
    // Built for the first piece and kept for all later ones, so that a piece costs no new set of
    // clips.
    static const AnimatorController Clips = MarkClips();
    static const AnimatorController Jolts = JoltClips();

    object.tag = "SimpleMark";
    object.layer = Layers::Marks;
    // The size comes from DataManager, whose instance must exist before the first piece is built.
    object.Add<Collider>(Vec2{0.98f, 1} * DataManager::instance->rowSize);
    object.Add<Body>();
    object.Add<Animator>(Clips);
    object.Add<SimpleMark>();

    Object& picture = object.AddChild("Sprite");
    picture.Add<SpriteRenderer>();
    picture.Add<Animator>(Jolts);
    // The chain, arrows and number are children of the picture, so they follow its squash and
    // turn. The chain starts disabled, and the other two start without a sprite.
    picture.AddChild("chainSprite").Add<SpriteRenderer>(Sprite("pieces/chain"), 1).SetEnabled(false);
    picture.AddChild("chainArrows").Add<SpriteRenderer>(Sprite(), 2);
    picture.AddChild("numberSprite").Add<SpriteRenderer>(Sprite(), 4);
}

} // namespace purrlark

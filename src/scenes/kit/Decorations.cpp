/*
 * Adds moving ornaments to a scene and sets existing objects in motion. Pictures are driven by
 * single-clip animators and particles by emitters, both in real time, so they go on when game time
 * is slowed or stopped. The functions that add something return its outermost object for the
 * caller to place or switch. Those that only animate return nothing and work on the object they
 * are given.
 */
#include "scenes/kit/Decorations.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "scenes/kit/Widgets.h"

namespace purrlark {
namespace {

// The clip names no child, so it acts on the object that gets the Animator.
void Animate(Object& object, const Clip& clip) {
    object.Add<Animator>(AnimatorController{clip}, Animator::Timing::Real);
}

Object& AddParticles(Object& parent, std::string name, Vec2 position, ParticleStyle style) {
    Object& emitter = parent.AddChild(std::move(name), position);
    emitter.Add<ParticleSystem>(std::move(style)).usesRealTime = true;
    return emitter;
}

} // namespace

Object& AddMascot(Object& parent, std::string_view pose, Vec2 feet, float scale) {
    // A pose needs two pictures, the second with \"_2\" after its name, for the idle clip to
    // switch between.
    const std::string sprite = "mascots/" + std::string(pose);
    Object& mascot = parent.AddChild("Mascot", feet);
    mascot.SetScale(scale);
    mascot.Add<SpriteRenderer>(Sprite(sprite));
    Animate(mascot, Clip("Idle", 1).Frames({sprite, sprite + "_2"}).Squash({{0, 1}, {0.5f, 1.02f}, {1, 1}}).Loop());
    return mascot;
}

Object& AddRays(Object& parent, Vec2 position, float diameter, Color color) {
    // The glow takes 0.6 of the given alpha, so a colour at 0.5 glows at 0.3 and fades together
    // with its rays.
    Object& rays = AddBox(parent, "Rays", position);
    // The glow is round, so only the rays turn: turning it too would change its pixels every frame for nothing.
    AddIcon(rays, "ui/glow", {}, diameter * 0.8f).color = color.WithAlpha(color.a * 0.6f);
    Object& turning = AddBox(rays, "Turning");
    AddIcon(turning, "ui/rays", {}, diameter).color = color;
    // A full turn in 24 seconds is 15 degrees a second. Linear easing matters here, as any other
    // would make the speed change visibly at each loop.
    Animate(turning, Clip("Turn", 24).Turn(0, -360, Ease::Linear).Loop());
    return rays;
}

Object& AddSparkles(Object& parent, Vec2 position, Vec2 area) {
    // Sparkles grow from nothing and shrink back, so none pops in or out. About five are alive at
    // a time, and prewarming shows them from the first frame.
    return AddParticles(parent, "Sparkles", position,
                        {.sprites = {Sprite("fx/spark")},
                         .colors = {Color{}, Palette::Gold},
                         .rate = 5,
                         .life = {0.7f, 1.2f},
                         .area = area,
                         .size = {30, 58},
                         .spin = {-60, 60},
                         .sizeOverLife = {{{0, 0}, {0.4f, 1}, {1, 0}}},
                         .isPrewarmed = true});
}

Object& AddSpinner(Object& parent, Vec2 position, float diameter) {
    Object& spinner = AddIcon(parent, "ui/spinner", position, diameter).object();
    Animate(spinner, Clip("Spin", 1.1f).Turn(0, -360, Ease::Linear).Loop());
    return spinner;
}

Object& AddStarBurst(Object& parent, Vec2 position) {
    // A single burst of 18 with no rate, so the stars fly once and are gone within 0.9 seconds.
    return AddParticles(parent, "StarBurst", position,
                        {.sprites = {Sprite("fx/star"), Sprite("fx/spark")},
                         .colors = {Color{}, Palette::Gold},
                         .burst = 18,
                         .life = {0.5f, 0.9f},
                         .radius = 60,
                         .speed = {300, 750},
                         .drag = 0.95f,
                         .gravity = {0, -300},
                         .size = {28, 60},
                         .spin = {-240, 240}});
}

Object& AddConfetti(Object& parent) {
    // The pieces start 40 above the top edge of a centred parent, more than half the diagonal of
    // the largest, so they are not seen appearing. Directions stay within 15 degrees of straight
    // down, at 270. About 108 pieces are born in 3 seconds, and the last are gone after 7.2.
    return AddParticles(parent, "Confetti", {0, Camera::ScreenSize.y / 2 + 40},
                        {.sprites = {Sprite("fx/confetti")},
                         .colors = {Palette::Gold, Color::Hex(0xec4aa0), Color::Hex(0x3fa9f5), Color::Hex(0x7ed957)},
                         .rate = 36,
                         .duration = 3,
                         .life = {3.2f, 4.2f},
                         .area = {Camera::ScreenSize.x, 0},
                         .direction = {255, 285},
                         .speed = {380, 640},
                         .sway = 36,
                         .size = {28, 46},
                         .angle = {0, 360},
                         .spin = {-260, 260}});
}

void Pulse(Object& object) {
    Animate(object, Clip("Pulse", 1.4f).Scale({{0, 1}, {0.5f, 1.045f}, {1, 1}}).Loop());
}

void Bob(Object& object, float height, float seconds) {
    // The object swings by height to either side of its place, twice that in all, and starts at
    // the lowest point.
    Animate(object, Clip("Bob", seconds).MoveY({{0, -height}, {0.5f, height}, {1, -height}}).Loop());
}

void PopIn(Object& object, float delay) {
    // The wait is part of the clip, and key times are fractions of its length. If the delay equals
    // PopInSeconds, the object stays at scale 0 for the first half and grows in the second.
    const float length = delay + PopInSeconds;
    Animate(object, Clip("PopIn", length).Scale({{delay / length, 0}, {1, 1, Ease::OutBack}}));
}

} // namespace purrlark

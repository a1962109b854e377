/*
 * Turns each kind of board effect into a template that can furnish any number of objects. Small
 * recipes put particle layers together and most pass them to one routine, which adds the layers to
 * an object along with a clip that deactivates it when the longest layer is done. Beams and
 * lightning add drawn pictures or lines on top of that, while the plate splash ends through a
 * delay component instead. The finished templates live in one table, built at the first request,
 * and their styles are shared by all copies of an effect.
 */
#include "scenes/effects/MarkEffects.h"

#include <map>

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "interface/effects/DestroyDelay.h"
#include "interface/effects/LineRendererAlphaColor.h"
#include "interface/effects/MealLooks.h"
#include "scenes/effects/EffectLayers.h"

namespace purrlark {
namespace {

using Layers = std::vector<ParticleStyle>;
using Colors = EffectColors;

// Shared by the beam's clip and by the least length of the effect around it, so a beam is not
// switched off half way.
constexpr float BeamSeconds = 0.5f;
/// The table's near edge: beams pass under it rather than over the cats.
constexpr Rect BelowTheTable{Camera::WorldBounds.min, {Camera::WorldBounds.max.x, 1.4f}};

// The effect lasts as long as its longest layer, but never less than leastSeconds. Pass that when
// something other than particles, such as a beam, has to finish too.
Template Particles(Layers layers, int order = EffectOrder::Burst, float leastSeconds = 0) {
    std::vector<std::shared_ptr<const ParticleStyle>> styles;
    float seconds = leastSeconds;
    for (ParticleStyle& layer : layers) {
        // The length is read before the layer is moved from on the next line, so these two must
        // keep their order.
        seconds = std::max(seconds, layer.Length());
        styles.push_back(std::make_shared<const ParticleStyle>(std::move(layer)));
    }
    const AnimatorController clips{Clip("Play", seconds).AtEnd(Deactivate)};
    // Everything is captured by value, as the template outlives this call. Copies of it share the
    // styles through their pointers.
    return [styles, clips, order](Object& effect) {
        for (const auto& style : styles) {
            effect.Add<ParticleSystem>(style, order);
        }
        effect.Add<Animator>(clips);
    };
}

Template FoodBurst(SimpleMarkType food, std::initializer_list<std::string_view> bits) {
    const Color color = Colors::Of(food);
    // Pale lies 45% of the way from the food's colour to white, so the glow looks lighter than the
    // ring and most of the bits.
    const Color pale = Lerp(color, Colors::White, 0.45f);
    return Particles({Flash("glow", pale, 230), Shockwave(color, 170, 0.32f),
                      Debris(EffectSprites(bits), {color, color, pale}, 9, 54), Sparks({Colors::White}, 3, 70)});
}

Template Breakage(std::string_view bits, int count, Color dust) {
    // The halving drops the remainder: a box hit with 5 splinters gets 2 puffs, and a destroyed
    // box with 13 gets 6.
    return Particles({Puffs(dust, count / 2, 55, 84), Debris(EffectSprites({bits}), {}, count, 52)});
}

Template Explosion(float size, std::vector<Color> sparks) {
    // Counts and reaches follow the size, so a bigger blast stays as dense. Size 330 gives 9
    // puffs, streaks and sparks each, and 720 gives 20.
    const int count = ToInt(size / 36);
    return Particles(
        {Flash("glow", Colors::Gold, size * 1.7f, 0.4f), Shockwave(Colors::Orange, size * 1.35f, 0.45f),
         Puffs(Colors::Smoke, count, size * 0.42f, size * 0.32f),
         Streaks({Colors::Gold, Colors::Orange}, count, size * 0.7f), Flash("explosion", Colors::White, size, 0.42f),
         Flash("flash", Colors::White, size * 0.8f, 0.18f), Sparks(std::move(sparks), count, size * 0.65f, 60)},
        EffectOrder::Blast);
}

/// A ray to both sides, with a paw racing ahead of either end.
void AddBeam(Object& effect, float angle, float thickness, Color color) {
    constexpr float Reach = 1050;
    // One set of clips serves every beam because nothing in it depends on angle, thickness or
    // colour. The paws move along the beam's own axis, so turning the beam turns their course as
    // well.
    static const AnimatorController clips{
        Clip("Fire", BeamSeconds)
            .On("Ray")
            .ScaleX({{0, 0.05f}, {0.4f, 1, Ease::Out}})
            .ScaleY({{0, 0.5f}, {0.2f, 1, Ease::Out}, {0.45f, 0.9f}, {1, 0, Ease::In}})
            .On("Ahead")
            .MoveX(30, Reach, Ease::Linear)
            .On("Behind")
            .MoveX(-30, -Reach, Ease::Linear)};
    const auto addPicture = [](Object& holder, std::string_view sprite, Vec2 size, Color tint) {
        auto& picture = holder.Add<SpriteRenderer>(Sprite(sprite), EffectOrder::Blast);
        picture.size = size;
        picture.color = tint;
        // Cuts the picture off at the height of the table's near edge, whatever the beam's angle.
        picture.clip = BelowTheTable;
    };

    Object& beam = effect.AddChild("Beam");
    beam.SetRotation(angle);
    beam.Add<Animator>(clips);
    Object& ray = beam.AddChild("Ray");
    // The coloured ray is longer and thicker than the white core drawn over it, which leaves a
    // coloured rim. With thickness 70 they are 203 and 91 high.
    addPicture(ray, "fx/beam", {2.4f * Reach, thickness * 2.9f}, color);
    addPicture(ray, "fx/beam", {2.2f * Reach, thickness * 1.3f}, Colors::White);
    for (const auto& [name, turn] : {std::pair{"Ahead", -90.0f}, std::pair{"Behind", 90.0f}}) {
        Object& paw = beam.AddChild(name);
        paw.SetRotation(turn);
        // Paws grow more slowly than the beam: thickness 70 gives 112 pixels, and 220 gives 202.
        addPicture(paw, "fx/paw", Vec2{1, 1} * (70 + thickness * 0.6f), Colors::White);
    }
}

Template Beams(std::vector<float> angles, float thickness, Color color) {
    ParticleStyle alongTheRay = Sparks({Colors::White, Colors::Gold}, 22, thickness * 0.6f, 52);
    // Spreads the sparks over the length of a level beam instead of letting them all start at the
    // middle.
    alongTheRay.area = {1100, thickness * 0.5f};
    alongTheRay.delay = 0.1f;
    // The order is one above the beams, so flash and sparks stay visible on top of them.
    // BeamSeconds keeps the effect active until the beams have finished.
    const Template particles = Particles(
        {Shockwave(color, 150 + thickness * 1.5f), Flash("flash", Colors::White, 180 + thickness), alongTheRay},
        EffectOrder::Blast + 1, BeamSeconds);
    return [=](Object& effect) {
        particles(effect);
        // A beam runs both ways from the middle, so the star's four angles of 0, 45, 90 and 135
        // degrees make eight arms.
        for (const float angle : angles) {
            AddBeam(effect, angle, thickness, color);
        }
    };
}

ParticleStyle Whirl(Color color, float size) {
    ParticleStyle whirl = Flash("swirl", color, size, 0.55f);
    // Minus 720 turns it clockwise, against the usual counting of angles.
    whirl.spin = -720;
    return whirl;
}

ParticleStyle Confetti(int count, float force) {
    ParticleStyle confetti = Debris(EffectSprites({"confetti", "heart"}), Colors::Rainbow(), count, 44, force);
    confetti.life = {0.6f, 1};
    return confetti;
}

/// A bolt that zigzags down from the table onto the piece.
Template Lightning() {
    const auto flicker = [](Object& effect, float progress) {
        constexpr int Kinks = 8;
        // The points are world positions, taken anew on each call, so the bolt still ends at the
        // piece if the effect is moved.
        const Vec2 end = effect.Position();
        // Starting at 0.6 of the target's x makes the bolt lean outwards from the middle: a piece
        // at x = 2 is struck from x = 1.2.
        const Vec2 start{end.x * 0.6f, BelowTheTable.max.y};
        std::vector<Vec2>& points = effect.Get<LineRenderer>()->points;
        points.clear();
        for (int kink = 0; kink <= Kinks; ++kink) {
            const float along = static_cast<float>(kink) / Kinks;
            // The second sine is zero at both ends, which pins the bolt to the table and the
            // piece. The floor holds a shape for a sixth of the clip and then jumps to the next,
            // so the bolt flickers instead of waving.
            const float swerve = std::sin(along * 21 + std::floor(progress * 6) * 2) * std::sin(along * Pi);
            points.push_back(Lerp(start, end, along) + Vec2{0.2f * swerve, 0});
        }
        // Starts at 2, passes 1 half way and reaches 0 at the end, so the fading shows in the
        // second half. At 0.75 it is 0.5.
        effect.Get<LineRendererAlphaColor>()->alphaValue = 2 - 2 * progress;
    };
    const AnimatorController clips{Clip("Strike", 0.35f).Drive(flicker)};
    const Template sparks = Particles(
        {Flash("glow", Colors::Gold, 260), Streaks({Colors::Gold}, 7, 130), Flash("zip", Colors::White, 190, 0.5f)});
    // The line and its alpha component must be on the object, as the clip fetches both without a
    // check. The sparks bring a second Animator, and it is that one which deactivates the effect.
    return [=](Object& effect) {
        auto& bolt = effect.Add<LineRenderer>();
        bolt.order = EffectOrder::Burst;
        bolt.style = {.startWidth = 6, .endWidth = 20, .startColor = Colors::Orange, .endColor = Colors::Gold};
        effect.Add<LineRendererAlphaColor>();
        effect.Add<Animator>(clips);
        sparks(effect);
    };
}

/// One inactive splash for each food. The manager picks one, and starts the delay that frees the whole.
Template PlateSplash() {
    std::vector<std::shared_ptr<const ParticleStyle>> styles;
    for (const SimpleMarkType food : MealLooks) {
        // The last colour, an empty initialiser, is plain white, the same as Colors::White.
        ParticleStyle splash =
            Debris(EffectSprites({"crumb", "dot", "spark"}), {Colors::Of(food), Colors::Of(food), {}}, 7, 30, 0.75f);
        // Angles run from the right through 90 for straight up, so the crumbs leave in an upward
        // fan of 110 degrees.
        splash.direction = {35, 145};
        splash.life = {0.3f, 0.5f};
        styles.push_back(std::make_shared<const ParticleStyle>(std::move(splash)));
    }
    return [styles](Object& effect) {
        for (const auto& style : styles) {
            Object& splash = effect.AddChild("Splash");
            splash.SetActive(false);
            splash.Add<ParticleSystem>(style, EffectOrder::Burst);
        }
        // The splashes differ only in colour, so the length of the first is right for whichever is
        // picked.
        effect.Add<DestroyDelay>(styles.front()->Length()).particlesTransform = effect;
    };
}

Template SwapTrail() {
    ParticleStyle glitter = Glitter({Colors::Violet, Colors::Sky, Colors::White}, 46);
    // Duration and delay are set before the style goes to Particles, which works out the effect's
    // lifetime from it.
    glitter.duration = 1.2f;
    glitter.delay = 0.02f;
    return Particles({glitter});
}

std::map<MarkEffectType, Template> MakeTemplates() {
    using enum MarkEffectType;
    using Food = SimpleMarkType;
    const Color white = Colors::White;
    const Color gold = Colors::Gold;
    const Color coffee = Colors::Of(Food::TimeMark);
    // A type may stand here once: a map built from a list keeps one entry for a repeated key and
    // drops the other without complaint.
    return {
        {MarkDestroyBrocolli, FoodBurst(Food::Brocolli, {"leaf", "leaf", "crumb"})},
        {MarkDestroyCheese, FoodBurst(Food::Cheese, {"shard", "crumb"})},
        {MarkDestroyFish, FoodBurst(Food::Fish, {"drop", "drop", "bubble"})},
        {MarkDestroyRaspberry, FoodBurst(Food::Raspberry, {"crumb", "drop"})},
        {MarkDestroyMeat, FoodBurst(Food::Meat, {"crumb", "shard"})},
        {MarkDestroyMilk, FoodBurst(Food::Milk, {"drop"})},
        {MarkDestroyMushroom, FoodBurst(Food::Mushroom, {"crumb", "dot"})},
        {YogurtDestroy, FoodBurst(Food::Yogurt, {"drop", "crumb"})},
        {SimpleMarkDestroy, FoodBurst(Food::None, {"star", "crumb"})},

        {ChainDestroy, Particles({Flash("flash", white, 170), Debris(EffectSprites({"chain_link"}), {}, 8, 54)})},
        {CardBoxDestroy, Breakage("cardboard", 8, Colors::Dust)},
        {BoxHit, Breakage("splinter", 5, Colors::Dust)},
        {BoxDestroy, Breakage("splinter", 13, Colors::Dust)},
        {FodderDestroy, Breakage("kibble", 12, gold)},
        {IceDestroy, Particles({Shockwave(Colors::Sky, 190), Debris(EffectSprites({"ice_shard"}), {}, 10, 54),
                                Sparks({white}, 5, 80)})},
        {CoffeeDestroy, Particles({Puffs(white, 4, 45, 80), Debris(EffectSprites({"drop"}), {coffee}, 5, 36),
                                   Debris(EffectSprites({"bean"}), {}, 6, 44)})},
        {BubbleDestroy, Particles({Flash("bubble", Colors::Sky, 170, 0.22f),
                                   Debris(EffectSprites({"bubble", "drop"}), {Colors::Sky}, 10, 40, 0.8f)})},

        {BombDestroy, Explosion(330, {gold, white})},
        {BubbleExplosion, Explosion(420, {gold, white})},
        {SuperBombDestroy, Explosion(720, Colors::Rainbow())},
        {GeomSplash, Beams({0}, 70, Colors::Orange)},
        {GeomSplashsWide, Beams({0}, 220, Colors::Pink)},
        {GeomSplashStar, Beams({0, 45, 90, 135}, 80, Colors::Violet)},
        {ExtraExploder, Particles({Flash("flash", gold, 170, 0.25f), Sparks({gold, white}, 4, 70)})},
        {MatchPoint, Particles({Flash("flash", white, 210), Streaks({gold, white}, 8, 130)})},

        {ClewHit, Particles({Shockwave(Colors::Pink, 190, 0.3f), Sparks(Colors::Rainbow(), 6, 85)})},
        {PurrlarkBonus, Particles({Flash("flash", Colors::Pink, 200), Confetti(8, 1)})},
        {SuperPurrlark, Particles({Flash("glow", white, 900, 0.5f), Shockwave(Colors::Pink, 1300, 0.6f),
                                   Shockwave(gold, 1100, 0.6f, 0.12f), Shockwave(Colors::Sky, 900, 0.6f, 0.24f),
                                   Streaks(Colors::Rainbow(), 18, 520), Confetti(36, 2.2f)},
                                  EffectOrder::Blast)},

        {Portal, Particles({Flash("glow", Colors::Sky, 260, 0.5f), Whirl(Colors::Violet, 170),
                            Sparks({Colors::Sky, white}, 9, 90)})},
        {SwapPlaces, Particles({Whirl(Colors::Sky, 190), Sparks({Colors::Violet, white}, 7, 90)})},
        {ZipMark, Lightning()},
        {MarkSwapParticles, SwapTrail()},
        {PlateEffect, PlateSplash()},
    };
}

} // namespace

// The table is built on the first call, and later calls just look up and copy. A type with no
// entry gets a template without layers, whose clip lasts 0 seconds, so callers need no special
// case for it.
Template MarkEffectTemplate(MarkEffectType type) {
    static const auto templates = MakeTemplates();
    const auto found = templates.find(type);
    return found != templates.end() ? found->second : Particles({});
}

} // namespace purrlark

/*
 * Holds recipes for the layers of particle effects: each function fills in a ParticleStyle from a
 * few numbers and returns it, and nothing is kept here between calls. In the curves over life, the
 * first number of a point is a share of the particle's life from 0 to 1. Sparks(), Streaks() and
 * Puffs() derive their speed from the distance to cover, so Drag can be tuned without changing the
 * reach. The designated initialisers have to follow the order of ParticleStyle's members.
 */
#include "scenes/effects/EffectLayers.h"

#include <string>

namespace purrlark {

Color EffectColors::Of(SimpleMarkType food) {
    switch (food) {
    case SimpleMarkType::Brocolli: return Color::Hex(0x5fbf3f);
    case SimpleMarkType::Fish: return Color::Hex(0x3fa9f5);
    case SimpleMarkType::Raspberry: return Color::Hex(0xec4aa0);
    case SimpleMarkType::Meat: return Color::Hex(0xe8602f);
    case SimpleMarkType::Milk: return Color::Hex(0x8fe6dc);
    case SimpleMarkType::Yogurt:
    case SimpleMarkType::Cake: return Color::Hex(0xffa3bc);
    case SimpleMarkType::Mushroom: return Color::Hex(0x9a62e8);
    case SimpleMarkType::TimeMark: return Color::Hex(0x8a5433);
    case SimpleMarkType::Fodder:
    case SimpleMarkType::Waffle: return Color::Hex(0xe09a3e);
    // A mark without a case of its own still gets a colour, so a new one needs no entry here to
    // work.
    default: return Gold;
    }
}

std::vector<Sprite> EffectSprites(std::initializer_list<std::string_view> names) {
    std::vector<Sprite> sprites;
    for (const std::string_view name : names) {
        // Callers give bare names: "ring" becomes "fx/ring".
        sprites.emplace_back("fx/" + std::string(name));
    }
    return sprites;
}

ParticleStyle Flash(std::string_view sprite, Color color, float size, float seconds) {
    return {.sprites = EffectSprites({sprite}),
            .colors = {color},
            .burst = 1,
            .life = seconds,
            .size = size,
            .angle = {-20, 20},
            .sizeOverLife = {{{0, 0.3f}, {0.15f, 0.75f}, {0.35f, 0.93f}, {1, 1}}},
            .alphaOverLife = {{{0.45f, 1}, {1, 0}}}};
}

// Starts smaller than Flash() and spreads for longer: at size 200 it measures 30 at first, 110
// after a fifth of its life and 170 at half. The delay lets it follow another layer.
ParticleStyle Shockwave(Color color, float size, float seconds, float delay) {
    return {.sprites = EffectSprites({"ring"}),
            .colors = {color},
            .burst = 1,
            .delay = delay,
            .life = seconds,
            .size = size,
            .sizeOverLife = {{{0, 0.15f}, {0.2f, 0.55f}, {0.5f, 0.85f}, {1, 1}}},
            .alphaOverLife = {{{0.4f, 1}, {1, 0}}}};
}

// The force scales the speed alone: 0.5 gives 130 to 340 in place of 260 to 680. Directions from
// -30 to 210 span 240 degrees around 90 and leave out the 120 around 270.
ParticleStyle Debris(std::vector<Sprite> sprites, std::vector<Color> colors, int count, float size, float force) {
    return {.sprites = std::move(sprites),
            .colors = std::move(colors),
            .burst = count,
            .life = {0.45f, 0.7f},
            .radius = {8, 30},
            .direction = {-30, 210},
            .speed = {260 * force, 680 * force},
            .drag = 2.5f,
            .gravity = {0, -1300},
            .size = {size * 0.6f, size},
            .angle = {0, 360},
            .spin = {-420, 420},
            .sizeOverLife = {{{0, 0.6f}, {0.12f, 1}, {0.65f, 0.9f}, {1, 0.2f}}},
            .alphaOverLife = {{{0.8f, 1}, {1, 0}}}};
}

// Where drag slows a particle in proportion to its speed, it covers speed / Drag in all, so reach
// * Drag takes it about as far as reach. At reach 100 the speeds are 315 to 700, for distances of
// 45 to 100. The size shrinks to 0, which ends a spark without a fade.
ParticleStyle Sparks(std::vector<Color> colors, int count, float reach, float size) {
    constexpr float Drag = 7;
    return {.sprites = EffectSprites({"spark", "spark", "star"}),
            .colors = std::move(colors),
            .burst = count,
            .life = {0.4f, 0.7f},
            .speed = {reach * Drag * 0.45f, reach * Drag},
            .drag = Drag,
            .size = {size * 0.55f, size},
            .angle = {0, 90},
            .spin = {-160, 160},
            .sizeOverLife = {{{0, 0.3f}, {0.25f, 1}, {0.6f, 0.8f}, {1, 0}}},
            .alphaOverLife = {}};
}

// The starting radius of 0.15 and the longest flight of 0.85 add up to the reach: at 200, streaks
// start 30 out and fly 110 to 170 further.
ParticleStyle Streaks(std::vector<Color> colors, int count, float reach) {
    constexpr float Drag = 8;
    return {.sprites = EffectSprites({"streak"}),
            .colors = std::move(colors),
            .burst = count,
            .life = {0.25f, 0.4f},
            .radius = reach * 0.15f,
            .speed = {reach * Drag * 0.55f, reach * Drag * 0.85f},
            .drag = Drag,
            .size = {reach * 0.35f, reach * 0.55f},
            .stretch = 0.7f,
            .facesTravel = true,
            .sizeOverLife = {{{0, 0.6f}, {0.3f, 1}, {1, 0.2f}}}};
}

// Gravity is positive here, so puffs drift up, against the -1300 that pulls debris down. The
// second colour lies 60% of the way to white.
ParticleStyle Puffs(Color color, int count, float reach, float size) {
    constexpr float Drag = 6;
    return {.sprites = EffectSprites({"puff"}),
            .colors = {color, Lerp(color, EffectColors::White, 0.6f)},
            .burst = count,
            .life = {0.45f, 0.75f},
            .speed = {reach * Drag * 0.6f, reach * Drag},
            .drag = Drag,
            .gravity = {0, 160},
            .size = {size * 0.6f, size},
            .angle = {0, 360},
            .spin = {-70, 70},
            .sizeOverLife = {{{0, 0.3f}, {0.25f, 1}, {0.6f, 0.85f}, {1, 0.2f}}}};
}

// Runs on at a steady rate where the others burst once: 60 a second, each living 0.3 seconds on
// average, make about 18 at a time.
ParticleStyle Glitter(std::vector<Color> colors, float size) {
    return {.sprites = EffectSprites({"spark", "dot", "star"}),
            .colors = std::move(colors),
            .rate = 60,
            .life = {0.2f, 0.4f},
            .radius = {0, size * 0.4f},
            .speed = {10, 70},
            .size = {size * 0.4f, size},
            .spin = {-200, 200},
            .sizeOverLife = {{{0, 1}, {1, 0}}},
            .alphaOverLife = {},
            .staysBehind = true};
}

} // namespace purrlark

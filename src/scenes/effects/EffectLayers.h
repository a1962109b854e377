#pragma once

#include <initializer_list>
#include <string_view>

#include "data/types/SimpleMarkType.h"
#include "engine/render/ParticleSystem.h"

/// What effects are put together from. Sizes and reaches are design pixels.
namespace purrlark {

struct EffectColors {
    static constexpr Color White{};
    static constexpr Color Gold = Color::Hex(0xffc928);
    static constexpr Color Orange = Color::Hex(0xff8a2b);
    static constexpr Color Pink = Color::Hex(0xff6fa8);
    static constexpr Color Violet = Color::Hex(0xa56bff);
    static constexpr Color Sky = Color::Hex(0x6fd0ff);
    static constexpr Color Mint = Color::Hex(0x6fdc6a);
    static constexpr Color Dust = Color::Hex(0xe8c9a0);
    static constexpr Color Smoke = Color::Hex(0xffe0c2);

    static std::vector<Color> Rainbow() { return {Pink, Orange, Gold, Mint, Sky, Violet}; }
    static Color Of(SimpleMarkType food);
};

/// Pictures of "fx/".
std::vector<Sprite> EffectSprites(std::initializer_list<std::string_view> names);

/// One picture that pops up, swells and fades.
ParticleStyle Flash(std::string_view sprite, Color color, float size, float seconds = 0.3f);
ParticleStyle Shockwave(Color color, float size, float seconds = 0.4f, float delay = 0);
/// Bits that are thrown up and out, tumble and fall.
ParticleStyle Debris(std::vector<Sprite> sprites, std::vector<Color> colors, int count, float size, float force = 1);
/// Stars that shoot out, stop and twinkle away.
ParticleStyle Sparks(std::vector<Color> colors, int count, float reach, float size = 44);
ParticleStyle Streaks(std::vector<Color> colors, int count, float reach);
ParticleStyle Puffs(Color color, int count, float reach, float size);
/// What something in flight leaves behind it.
ParticleStyle Glitter(std::vector<Color> colors, float size);

} // namespace purrlark

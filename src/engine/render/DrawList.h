#pragma once

#include <span>

#include "engine/core/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

namespace purrlark {

class TextureCache;
struct Mesh;
struct TextureRegion;

enum class Blend { Normal, Additive };

/// What an object hands down to its children as they are drawn.
struct DrawState {
    /// From the space that is drawn in to the world.
    Affine toWorld;
    Color tint;
    /// In world units.
    Rect clip = Camera::WorldBounds;
    Blend blend = Blend::Normal;
    bool isGrey = false;

    bool operator==(const DrawState&) const = default;
};

struct Vertex {
    Vec2 position;
    /// Within the sprite: (0, 0) is its bottom left corner and (1, 1) its top right.
    Vec2 uv;
    Color color;
};

/// Turns what renderers draw into the triangles of one frame. Places and sizes are design pixels from the origin of
/// the renderer's object, y up; later shapes cover earlier ones.
class DrawList {
public:
    static constexpr Rect WholeSprite{{0, 0}, {1, 1}};

    /// Set afresh for each renderer, which may change it as it draws.
    DrawState state;

    DrawList(TextureCache& textureCache, Mesh& output, Vec2 targetSize);

    /// Stretches the sprite, or a part of it, over the area.
    void Quad(Sprite sprite, const Rect& area, Color color = {}, const Rect& part = WholeSprite);
    /// Stretches only what lies inside the sprite's borders, which shrink where the area is too small for them.
    void NineSlice(Sprite sprite, const Rect& area, Color color = {}, float borderScale = 1);
    /// As a nine-slice, but what lies inside the borders repeats at its own size instead of stretching; the last
    /// copies are cut off. A sprite without borders repeats whole from the bottom left.
    void Tiled(Sprite sprite, const Rect& area, Color color = {}, float borderScale = 1);
    void Fill(const Rect& area, Color color);
    /// Three vertices each. Without a sprite they are plain colour.
    void Triangles(Sprite sprite, std::span<const Vertex> vertices);

    /// One character with the pen on its baseline. With an outline it is drawn that much fatter all round: draw a
    /// whole text so first, then again without.
    void Glyph(char32_t character, Vec2 pen, float size, Color color, float outline = 0);

    /// Narrows the clip rectangle for what this renderer draws from here on.
    void Clip(const Rect& area);
    /// From here on, places are design pixels from the middle of the screen.
    void UseWorldPixels();

    /// Adds again the triangles of another frame's mesh, from its point `first` on, as they were.
    void Repeat(const Mesh& other, int first, int count);

private:
    /// Pixels of the target per unit drawn.
    float Magnification() const;
    bool IsVisible(const Rect& area) const;
    template <class Draw>
    void ForEachSlice(Sprite sprite, const Rect& area, float borderScale, Draw draw);
    void AddQuad(const TextureRegion& region, const Rect& area, const Rect& part, Color color);
    void AddPolygon(const TextureRegion& region, std::span<const Vertex> corners);

    TextureCache& textures;
    Mesh& mesh;
    Affine worldToTarget;
};

/// The smallest upright rectangle around an area once it is transformed.
Rect BoundsOf(const Rect& area, const Affine& transform);

} // namespace purrlark

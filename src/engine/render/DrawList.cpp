/*
 * Turns shapes given in a renderer's own design pixels into textured triangles appended to a mesh.
 * The drawing methods, apart from Fill and Triangles, first drop what lies outside the clip. Each
 * of them then asks the texture cache for a region and hands corners to AddPolygon, which takes
 * them through state.toWorld into world units, clips them there and maps the rest to target
 * pixels. Consecutive triangles with the same texture share a batch, so the order of calls is both
 * the order of covering and what decides how many batches arise. Repeat goes round all this and
 * copies finished points.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "engine/render/backend/TextureCache.h"

namespace purrlark {
namespace {

/// Glyphs are made in this many sizes to each doubling, so that text that grows or pulses reuses a few.
constexpr float GlyphSizesPerOctave = 3;
// Bounds on the pixel size asked for, applied before it is rounded to a step. 256 is itself a
// step, while 12 rounds up to the step at 13.
constexpr float SmallestGlyph = 12;
constexpr float LargestGlyph = 256;

/// A quad or a triangle, with room for the corners that clipping adds.
struct Polygon {
    // A convex shape gains at most one corner from each straight cut, so four corners and the four
    // sides of the clip make 8 at most.
    std::array<Vertex, 12> corners;
    std::size_t count = 0;

    void Add(const Vertex& corner) { corners[std::min(count++, corners.size() - 1)] = corner; }

    /// Keeps the side on which `axis` times `sign` is at most `limit` times `sign`.
    void Cut(float Vec2::*axis, float limit, float sign) {
        // Collected apart, because the loop still reads the old corners, the first of them again
        // at the end to close the outline.
        Polygon kept;
        for (std::size_t i = 0; i < count; ++i) {
            const Vertex& from = corners[i];
            const Vertex& to = corners[(i + 1) % count];
            const float fromOutside = (from.position.*axis - limit) * sign;
            const float toOutside = (to.position.*axis - limit) * sign;
            if (fromOutside <= 0) {
                kept.Add(from);
            }
            // The two ends lie on different sides, so the divisor below can't be zero. With from 2
            // inside and to 6 outside, t is -2 / -8 = 0.25.
            if ((fromOutside <= 0) != (toOutside <= 0)) {
                const float t = fromOutside / (fromOutside - toOutside);
                Vertex crossing{Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                                Lerp(from.color, to.color, t)};
                // Set outright, so that rounding in Lerp can't leave the new corner slightly off
                // the limit.
                crossing.position.*axis = limit;
                kept.Add(crossing);
            }
        }
        *this = kept;
    }
};

// Tints a colour and packs it with its channels already multiplied by alpha, red in the lowest
// byte. Additive drawing differs only in a zero alpha byte, so both blends can share a batch.
// White at alpha 0.5 gives 128 in each colour byte, with 128 on top for Normal and 0 for Additive.
std::uint32_t Pack(Color color, const DrawState& state) {
    color = color * state.tint;
    if (state.isGrey) {
        color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    }
    const float alpha = Clamp01(color.a);
    const auto byte = [alpha](float value) { return static_cast<std::uint32_t>(Clamp01(value) * alpha * 255 + 0.5f); };
    return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(state.blend == Blend::Normal ? 1 : 0) << 24;
}

} // namespace

// Adds up how far both transformed sides reach along each axis, with signs dropped so that turns
// and mirroring don't matter. An area of 100 by 50 after a quarter turn gives 50 by 100.
Rect BoundsOf(const Rect& area, const Affine& transform) {
    const Vec2 across = transform.xAxis * area.Size().x;
    const Vec2 up = transform.yAxis * area.Size().y;
    return Rect::Around(transform.Point(area.Centre()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

// The world's origin lands in the middle of the target and y is flipped, since target rows count
// downwards. On a target of 1080 by 1920 one unit is 192 pixels, and the world point (0, 5) falls
// on y = -960 + 960 = 0, the top edge.
DrawList::DrawList(TextureCache& textureCache, Mesh& output, Vec2 targetSize)
    : textures(textureCache),
      mesh(output),
      worldToTarget{{targetSize.x / Camera::WorldSize.x, 0}, {0, -targetSize.y / Camera::WorldSize.y}, targetSize / 2} {
}

void DrawList::Quad(Sprite sprite, const Rect& area, Color color, const Rect& part) {
    if (!sprite || !IsVisible(area)) {
        return;
    }
    const Vec2 shown = sprite.Size() * part.Size();
    // The axis that is stretched more decides how large a picture is asked for, so neither axis is
    // short of detail.
    const float stretch = std::max(std::abs(area.Size().x / shown.x), std::abs(area.Size().y / shown.y));
    AddQuad(textures.Find(sprite, Magnification() * stretch, state.isGrey), area, part, color);
}

/// The nine parts of a bordered picture, stretched over an area: corners at their size (or less, where the area is
/// smaller), edges along one axis, the middle along both. Parts that come out empty are left out.
template <class Draw>
void DrawList::ForEachSlice(Sprite sprite, const Rect& area, float borderScale, Draw draw) {
    const Border& border = sprite.Borders();
    // Shrinks both borders of an axis alike when they don't fit: 30 + 30 in a room of 40 gives a
    // scale of 40 / 60, and nothing is left for the middle. An axis without borders keeps the full
    // scale and avoids dividing by zero.
    const auto fit = [borderScale](float room, float needed) {
        return needed > 0 ? std::min(borderScale, room / needed) : borderScale;
    };
    const Vec2 scale{fit(area.Size().x, border.left + border.right), fit(area.Size().y, border.top + border.bottom)};
    const Vec2 size = sprite.Size();
    const std::array places{area.min, area.min + Vec2{border.left, border.bottom} * scale,
                            area.max - Vec2{border.right, border.top} * scale, area.max};
    const std::array parts{Vec2{}, Vec2{border.left / size.x, border.bottom / size.y},
                           Vec2{1 - border.right / size.x, 1 - border.top / size.y}, Vec2{1, 1}};
    // Looked up once for the whole sprite, so that all nine parts come from one region and stay in
    // one batch.
    const TextureRegion region = textures.Find(sprite, Magnification() * borderScale, state.isGrey);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto slice = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            if (const Rect place = slice(places); !place.IsEmpty()) {
                draw(region, place, slice(parts), static_cast<int>(row), static_cast<int>(column));
            }
        }
    }
}

void DrawList::NineSlice(Sprite sprite, const Rect& area, Color color, float borderScale) {
    const Border& border = sprite.Borders();
    if (border == Border{}) {
        Quad(sprite, area, color);
        return;
    }
    if (area.IsEmpty() || !IsVisible(area)) {
        return;
    }
    ForEachSlice(sprite, area, borderScale,
                 [&](const TextureRegion& region, const Rect& place, const Rect& part, int, int) {
                     AddQuad(region, place, part, color);
                 });
}

void DrawList::Tiled(Sprite sprite, const Rect& area, Color color, float borderScale) {
    if (!sprite || area.IsEmpty() || !IsVisible(area)) {
        return;
    }
    // Past this many copies a picture is too small to be seen as one, and is stretched instead.
    constexpr float MostCopies = 4096;
    const Vec2 size = sprite.Size();
    ForEachSlice(
        sprite, area, borderScale,
        [&](const TextureRegion& region, const Rect& place, const Rect& part, int row, int column) {
            // Corners keep the size of their place and so come out as a single copy. Only the
            // middle column repeats along x and only the middle row along y.
            Vec2 tile = place.Size();
            if (column == 1) {
                tile.x = part.Size().x * size.x * borderScale;
            }
            if (row == 1) {
                tile.y = part.Size().y * size.y * borderScale;
            }
            // Put as a negation so that a tile that isn't a number is stretched too. A tile of
            // zero size would keep the loops below from ever ending.
            if (!(tile.x > 0 && tile.y > 0) || (place.Size().x / tile.x) * (place.Size().y / tile.y) > MostCopies) {
                AddQuad(region, place, part, color);
                return;
            }
            for (float y = place.min.y; y < place.max.y; y += tile.y) {
                for (float x = place.min.x; x < place.max.x; x += tile.x) {
                    // The last copy is cut at the edge and its picture by the same share. A place
                    // 250 wide with tiles of 100 gets copies of 100, 100 and 50, the last showing
                    // the left half of the part.
                    const Rect copy{{x, y}, {std::min(x + tile.x, place.max.x), std::min(y + tile.y, place.max.y)}};
                    const Vec2 shown{copy.Size().x / tile.x, copy.Size().y / tile.y};
                    AddQuad(region, copy, {part.min, part.min + part.Size() * shown}, color);
                }
            }
        });
}

void DrawList::Fill(const Rect& area, Color color) {
    AddQuad(textures.Find({}, 1, false), area, WholeSprite, color);
}

void DrawList::Triangles(Sprite sprite, std::span<const Vertex> vertices) {
    const TextureRegion region = textures.Find(sprite, Magnification(), state.isGrey);
    // One or two vertices left over at the end are ignored.
    for (std::size_t first = 0; first + 3 <= vertices.size(); first += 3) {
        AddPolygon(region, vertices.subspan(first, 3));
    }
}

void DrawList::Glyph(char32_t character, Vec2 pen, float size, Color color, float outline) {
    // The glyph's real bounds are known only after the lookup, so a generous box around the pen is
    // tested instead, reaching one and a half sizes to each side.
    if (size <= 0 || !IsVisible(Rect::Around(pen, Vec2{3, 3} * (size + outline)))) {
        return;
    }
    // Made half as large again as it is shown, a glyph stays crisp wherever it falls between pixels.
    const float wanted = std::clamp(size * Magnification() * 1.5f, SmallestGlyph, LargestGlyph);
    // Rounds on a logarithmic scale. Size 40 at magnification 1 wants 60 pixels: log2(60) * 3 is
    // about 17.7, which rounds to 18, and 2 to the power 18 / 3 is 64. The scale back is then 40 /
    // 64 = 0.625.
    const int pixels = RoundToInt(std::exp2(std::round(std::log2(wanted) * GlyphSizesPerOctave) / GlyphSizesPerOctave));
    const float scale = size / static_cast<float>(pixels);
    // The outline is turned into glyph pixels and rounded to quarters, so that nearly equal
    // outlines share a picture: 4 / 0.625 = 6.4 becomes 6.5.
    const auto glyph = textures.FindGlyph(character, pixels, std::round(outline / scale * 4) / 4);
    AddQuad(glyph.region, {pen + glyph.bounds.min * scale, pen + glyph.bounds.max * scale}, WholeSprite, color);
}

void DrawList::Clip(const Rect& area) {
    // The clip stays upright, so a turned area clips to the rectangle around it, which is larger
    // than the area itself.
    state.clip = state.clip.Intersection(BoundsOf(area, state.toWorld));
}

void DrawList::UseWorldPixels() {
    // Replaces the object's whole transform. The clip needs no change, being in world units
    // already.
    state.toWorld = Affine::From({}, 0, Vec2{1, 1} / Camera::PixelsPerUnit);
}

float DrawList::Magnification() const {
    // Under uneven scaling the longer axis counts, so pictures are fine enough for both.
    const float longerAxis = std::max(state.toWorld.xAxis.SquaredLength(), state.toWorld.yAxis.SquaredLength());
    return std::sqrt(longerAxis) * worldToTarget.xAxis.x;
}

bool DrawList::IsVisible(const Rect& area) const {
    return !BoundsOf(area, state.toWorld).Intersection(state.clip).IsEmpty();
}

void DrawList::AddQuad(const TextureRegion& region, const Rect& area, const Rect& part, Color color) {
    // The corners must run round the outline, as both the cuts and the fan of triangles follow
    // that order.
    const std::array corners{
        Vertex{area.min, part.min, color}, Vertex{{area.max.x, area.min.y}, {part.max.x, part.min.y}, color},
        Vertex{area.max, part.max, color}, Vertex{{area.min.x, area.max.y}, {part.min.x, part.max.y}, color}};
    AddPolygon(region, corners);
}

// Copies points that are already in target pixels, clipped and tinted, so the current state has no
// effect on them. The range must lie within the other mesh, which can't be the one being written,
// because a container must not insert from itself.
void DrawList::Repeat(const Mesh& other, int first, int count) {
    if (count <= 0) {
        return;
    }
    const int end = first + count;
    // Finds the first batch that starts after `first`; the one before it holds that point. With
    // batches at 0 and 6, a first of 3 and a count of 9 copy points 3 to 5 from the one, then 6 to
    // 11 from the other.
    const auto batch = std::ranges::upper_bound(other.batches, first, {}, &Mesh::Batch::firstPoint);
    for (auto from = std::prev(batch); first < end; ++from) {
        const int until = std::min(end, from->firstPoint + from->pointCount);
        if (mesh.batches.empty() || mesh.batches.back().texture != from->texture) {
            mesh.batches.push_back({from->texture, static_cast<int>(mesh.points.size()), 0});
        }
        mesh.points.insert(mesh.points.end(), other.points.begin() + first, other.points.begin() + until);
        mesh.batches.back().pointCount += until - first;
        first = until;
    }
}

// Clipping here rather than with the painter's scissors keeps differently clipped pieces in one batch.
void DrawList::AddPolygon(const TextureRegion& region, std::span<const Vertex> corners) {
    if (region.texture == nullptr) {
        return;
    }
    // Adds the fan of triangles from the first of `count` points.
    const auto addFan = [&](std::size_t count, auto pointAt) {
        for (std::size_t last = 2; last < count; ++last) {
            // Checked only once a triangle is certain, so a shape that is clipped away entirely
            // leaves no empty batch.
            if (mesh.batches.empty() || mesh.batches.back().texture != region.texture) {
                mesh.batches.push_back({region.texture, static_cast<int>(mesh.points.size()), 0});
            }
            // Four corners give the triangles 0, 1, 2 and 0, 2, 3.
            for (const std::size_t index : {std::size_t{0}, last - 1, last}) {
                mesh.points.push_back(pointAt(index));
            }
            mesh.batches.back().pointCount += 3;
        }
    };
    const auto toPoint = [&](Vec2 place, const Vertex& corner) {
        return Mesh::Point{worldToTarget.Point(place), Pack(corner.color, state),
                           region.origin + region.span * corner.uv};
    };
    // Most shapes lie wholly inside the clip: each of their corners is then made into a point only once.
    std::array<Vec2, 4> places{};
    bool isInside = corners.size() <= places.size();
    for (std::size_t i = 0; isInside && i < corners.size(); ++i) {
        places[i] = state.toWorld.Point(corners[i].position);
        isInside = state.clip.Contains(places[i]);
    }
    if (isInside) {
        std::array<Mesh::Point, 4> points{};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            points[i] = toPoint(places[i], corners[i]);
        }
        addFan(corners.size(), [&](std::size_t index) { return points[index]; });
        return;
    }
    Polygon polygon;
    for (Vertex corner : corners) {
        corner.position = state.toWorld.Point(corner.position);
        polygon.Add(corner);
    }
    // Done in world space, where the clip is upright, so four cuts along the axes are enough even
    // for a turned shape.
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        polygon.Cut(axis, state.clip.min.*axis, -1);
        polygon.Cut(axis, state.clip.max.*axis, 1);
    }
    addFan(polygon.count, [&](std::size_t index) {
        const Vertex& corner = polygon.corners[index];
        return toPoint(corner.position, corner);
    });
}

} // namespace purrlark

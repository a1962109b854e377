#include "engine/render/backend/SoftwarePainter.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <ranges>
#include <span>
#include <thread>

#include "engine/render/backend/FourPixels.h"
#include "engine/render/backend/PaintingCrew.h"
#include "engine/render/backend/TexelCoverage.h"

namespace purrlark {
namespace {

constexpr std::uint32_t Black = 0xff000000;
constexpr std::uint32_t White = 0xffffffff;
/// Side of the squares that are compared from frame to frame and painted again whole.
constexpr int TileSide = 16;
/// Fewer changed pixels than this are painted on one thread. Waking the helpers costs more in all than it saves, and a
/// screen at rest changes less than this.
constexpr int PixelsForHelpers = 150'000;
constexpr int MostThreads = 4;

struct MemoryTexture final : Texture {
    MemoryTexture(Bitmap pixels, bool& changes) : bitmap(std::move(pixels)), changed(changes) {}
    /// The last frame's triangles may have used it.
    ~MemoryTexture() override { changed = true; }

    void Write(const Bitmap& source, int x, int y) override {
        bitmap.Paste(source, x, y);
        changed = true;
        isMeasured = false;
        // Looking again after each write would read a whole page of the atlas each time a picture joins it.
        isGreyKnown = true;
        greys.clear();
    }

    /// Measured when first asked for after a change.
    const TexelCoverage& Coverage() {
        if (!isMeasured) {
            coverage.Measure(bitmap);
            isMeasured = true;
        }
        return coverage;
    }

    /// Finds, if it is not yet known, whether every texel is grey, and if so keeps them in two bytes each. Only a
    /// texture that is never written is looked at, as a large picture on its own is.
    void LookForGrey() {
        if (isGreyKnown) {
            return;
        }
        isGreyKnown = true;
        const auto isGrey = [](std::uint32_t texel) { return (texel & 0xffffff) == (texel & 0xff) * 0x010101u; };
        if (std::ranges::all_of(bitmap.pixels, isGrey)) {
            greys.resize(bitmap.pixels.size());
            std::ranges::transform(bitmap.pixels, greys.begin(), [](std::uint32_t texel) {
                return static_cast<std::uint16_t>((texel & 0xff) | (texel >> 16 & 0xff00));
            });
        }
    }

    Bitmap bitmap;
    TexelCoverage coverage;
    bool isMeasured = false;
    /// Of a texture that is grey throughout, as the rays are, each texel's grey in its low byte and alpha in its
    /// high one: all there is to read of it, in half the memory. Empty for any other.
    std::vector<std::uint16_t> greys;
    bool isGreyKnown = false;
    /// The painter's, which outlives it.
    bool& changed;
};

using Triangle = std::array<Mesh::Point, 3>;

/// The texels of a texture that is grey throughout, in rows from the top, each its grey and its alpha.
struct GreyTexels {
    int width;
    int height;
    const std::uint16_t* greys;

    const std::uint16_t* Row(int y) const { return greys + static_cast<std::ptrdiff_t>(y) * width; }
};

/// A quantity that changes evenly across a triangle.
struct Plane {
    Plane() = default;

    template <class Read>
    Plane(const Triangle& corners, Read read) : origin(corners[0].position), base(read(corners[0])) {
        const Vec2 a = corners[1].position - origin;
        const Vec2 b = corners[2].position - origin;
        const float alongA = read(corners[1]) - base;
        const float alongB = read(corners[2]) - base;
        slope = Vec2{alongA * b.y - alongB * a.y, alongB * a.x - alongA * b.x} / (a.x * b.y - a.y * b.x);
    }

    float At(Vec2 point) const { return base + Dot(point - origin, slope); }

    Vec2 origin;
    float base = 0;
    Vec2 slope;
};

/// Filters the texture at four places, each with its texel and the ones to its right and below it.
template <class Texel>
FourPixels Filter(const std::array<const Texel*, 4>& places, int width, FourInts u, Channels::Lanes down) {
    const auto [upperLeft, upperRight] = LoadPairs(places, 0);
    const auto [lowerLeft, lowerRight] = LoadPairs(places, width);
    if (IsZero((upperLeft ^ upperRight) | (lowerLeft ^ lowerRight) | (upperLeft ^ lowerLeft))) {
        return upperLeft;
    }
    const Channels::Lanes across = Channels::Spread(FourPixels(u & 0xff));
    const Channels upper = Mix(Channels(upperLeft), Channels(upperRight), across);
    const Channels lower = Mix(Channels(lowerLeft), Channels(lowerRight), across);
    return Mix(upper, lower, down).Pixels();
}

/// The same from grey texels. Red, green and blue would each be mixed from the same greys with the same shares, so
/// the grey is mixed once, beside the alpha, in half the lanes, and comes out as they would.
FourPixels Filter(const std::array<const std::uint16_t*, 4>& places, int width, FourInts u, Channels::Lanes down) {
    const FourPixels upper = LoadGreyPairs(places, 0);
    const FourPixels lower = LoadGreyPairs(places, width);
    const auto leftOf = [](FourPixels both) { return Channels::Lanes((both & 0xff) | (both & 0xff00) << 8); };
    const auto rightOf = [](FourPixels both) { return Channels::Lanes((both >> 16 & 0xff) | (both >> 24) << 16); };
    const auto pixels = [](Channels::Lanes greyAlpha) {
        const auto both = FourPixels(greyAlpha);
        return (both & 0xff) * 0x010101u | (both >> 16) << 24;
    };
    if (IsZero((upper ^ (upper >> 16 | upper << 16)) | (upper ^ lower))) {
        return pixels(leftOf(upper));
    }
    const Channels::Lanes across = Channels::Spread(FourPixels(u & 0xff));
    return pixels(Mix(Mix(leftOf(upper), rightOf(upper), across), Mix(leftOf(lower), rightOf(lower), across), down));
}

/// Filters the texture at four places, in 256ths of a texel. Each must have a texel to its right and below it.
template <class Texels>
FourPixels Sample(const Texels& texture, FourInts u, FourInts v) {
    const FourInts column = u >> 8;
    const FourInts row = v >> 8;
    const auto at = [&](int lane) { return texture.Row(row[lane]) + column[lane]; };
    return Filter(std::array{at(0), at(1), at(2), at(3)}, texture.width, u, Channels::Spread(FourPixels(v & 0xff)));
}

/// The same where all four lie on `row`, with `down` of 256 from the row below it.
template <class Texel>
FourPixels SampleAlong(const Texel* row, int width, FourInts u, Channels::Lanes down) {
    const FourInts column = u >> 8;
    return Filter(std::array{row + column[0], row + column[1], row + column[2], row + column[3]}, width, u, down);
}

/// Colours the rows of one triangle from a texture's texels: a bitmap, or grey ones.
template <class Texels>
class Shader {
public:
    Shader(const Triangle& corners, const Texels& source)
        : texture(source),
          color(corners[0].color),
          isShaded(color != corners[1].color || color != corners[2].color),
          u(corners, [&](const Mesh::Point& p) { return ToTexels(p.uv.x, source.width); }),
          v(corners, [&](const Mesh::Point& p) { return ToTexels(p.uv.y, source.height); }) {
        for (std::size_t i = 0; isShaded && i < channels.size(); ++i) {
            channels[i] = {corners, [i](const Mesh::Point& p) { return static_cast<float>(p.color >> 8 * i & 0xff); }};
        }
    }

    /// Paints over what the row already holds, from `from` up to `to` of a span that starts at `origin`. Each pixel
    /// comes out the same whatever part of its span is painted.
    [[gnu::flatten]] void PaintSpan(std::uint32_t* __restrict row, int origin, int from, int to, float y) const {
        const Vec2 start{static_cast<float>(origin) + 0.5f, y};
        const float startU = u.At(start);
        const float startV = v.At(start);
        const auto lastU = static_cast<float>((texture.width - 1) * 256 - 1);
        const auto lastV = static_cast<float>((texture.height - 1) * 256 - 1);
        const FourFloats steps = FourFloats{0, 1, 2, 3} + static_cast<float>(from - origin);
        const auto columnsAt = [&](FourFloats along) { return Within(startU + along * u.slope.x, lastU); };
        if (v.slope.x == 0) {
            // Upright, the texels of a span come from one row.
            const int atV = Within(FourFloats{} + startV, lastV)[0];
            const auto* texels = texture.Row(atV >> 8);
            const Channels::Lanes down = Channels::Spread(FourPixels{} + static_cast<std::uint32_t>(atV & 0xff));
            PaintEach(row, from, to, y, steps,
                      [&](FourFloats along) { return SampleAlong(texels, texture.width, columnsAt(along), down); });
        } else {
            PaintEach(row, from, to, y, steps, [&](FourFloats along) {
                return Sample(texture, columnsAt(along), Within(startV + along * v.slope.x, lastV));
            });
        }
    }

    /// Asks for the lines of texels that the pixels from `left` up to `right` on the rows from `top` up to `bottom`
    /// will read. A texture is seldom still in the cache from the last frame, and the misses then overlap rather than
    /// come one after another. A turned triangle asks for more than it reads.
    void Prefetch(int top, int bottom, int left, int right) const {
        float lowU = std::numeric_limits<float>::max();
        float highU = std::numeric_limits<float>::lowest();
        float lowV = lowU;
        float highV = highU;
        for (const float x : {static_cast<float>(left) + 0.5f, static_cast<float>(right) - 0.5f}) {
            for (const float y : {static_cast<float>(top) + 0.5f, static_cast<float>(bottom) - 0.5f}) {
                const float atU = u.At({x, y});
                const float atV = v.At({x, y});
                lowU = std::min(lowU, atU);
                highU = std::max(highU, atU);
                lowV = std::min(lowV, atV);
                highV = std::max(highV, atV);
            }
        }
        // Filtering reads the texel after each one too.
        const auto texel = [](float place, int size, int after) {
            const float most = static_cast<float>(size - 1) * 256;
            return std::clamp((static_cast<int>(std::clamp(place, 0.0f, most)) >> 8) + after, 0, size - 1);
        };
        constexpr std::uintptr_t Line = 64;
        const int firstColumn = texel(lowU, texture.width, 0);
        const int lastColumn = texel(highU, texture.width, 1);
        for (int row = texel(lowV, texture.height, 0); row <= texel(highV, texture.height, 1); ++row) {
            const auto last = reinterpret_cast<std::uintptr_t>(texture.Row(row) + lastColumn);
            for (auto line = reinterpret_cast<std::uintptr_t>(texture.Row(row) + firstColumn) & ~(Line - 1);
                 line <= last; line += Line) {
                __builtin_prefetch(reinterpret_cast<const void*>(line));
            }
        }
    }

private:
    /// Paints four pixels at a time from `from` up to `to` with what `sample` gives for the steps along the span.
    template <class Sampler>
    [[gnu::always_inline]] void PaintEach(std::uint32_t* __restrict row, int from, int to, float y, FourFloats steps,
                                          Sampler sample) const {
        for (int x = from; x < to; x += 4, steps += 4) {
            const int count = std::min(to - x, 4);
            FourPixels pixels = sample(steps);
            if (IsZero(pixels)) {
                continue;
            }
            if (isShaded || color != White) {
                pixels = Tint(pixels, isShaded ? ColorsFrom(x, y) : FourPixels{} + color);
            }
            // What is opaque covers the row's pixels exactly, so they need not be read.
            StorePixels(row + x, count, IsZero(~pixels & Black) ? pixels : Behind(LoadPixels(row + x, count), pixels));
        }
    }

    /// In 256ths of a texel from the middle of the first.
    static float ToTexels(float share, int size) { return (share * static_cast<float>(size) - 0.5f) * 256; }

    FourPixels ColorsFrom(int x, float y) const {
        const auto at = [&](int lane) { return ColorAt({static_cast<float>(x + lane) + 0.5f, y}); };
        return FourPixels{at(0), at(1), at(2), at(3)};
    }

    std::uint32_t ColorAt(Vec2 point) const {
        std::uint32_t mixed = 0;
        for (std::size_t i = 0; i < channels.size(); ++i) {
            mixed |= static_cast<std::uint32_t>(std::clamp(channels[i].At(point), 0.0f, 255.0f)) << 8 * i;
        }
        return mixed;
    }

    const Texels& texture;
    std::uint32_t color;
    bool isShaded;
    Plane u;
    Plane v;
    std::array<Plane, 4> channels;
};

/// The rows from `begin` up to `end`.
struct Band {
    int begin;
    int end;
};

/// Covers the pixels whose centres lie inside, within the pieces, from left to right. An edge is always followed
/// downwards, so the two triangles that share it agree on it exactly, and no pixel is missed or blended twice.
template <class Texels, class Pieces>
void PaintTriangle(Bitmap& picture, Triangle corners, const Texels& texture, Band band, const Pieces& pieces, int begin,
                   int finish) {
    std::ranges::sort(corners, {}, [](const Mesh::Point& point) { return point.position.y; });
    const Vec2 top = corners[0].position;
    const Vec2 middle = corners[1].position;
    const Vec2 bottom = corners[2].position;
    const float area = (middle.x - top.x) * (bottom.y - top.y) - (middle.y - top.y) * (bottom.x - top.x);
    if (!(std::abs(area) > 1e-3f)) {
        return;
    }

    // The first pixel whose centre is not before `edge`, from 0 to `limit`. Found for two edges on every row, so
    // without a call to ceil: between the bounds, what is cut towards zero, raised by one where a fraction was cut, is
    // the ceiling.
    const auto firstPixel = [](float edge, int limit) {
        const float place = edge - 0.5f;
        if (!(place > -1)) {
            return 0;
        }
        if (place >= static_cast<float>(limit)) {
            return limit;
        }
        const int cut = static_cast<int>(place);
        return static_cast<float>(cut) < place ? cut + 1 : cut;
    };
    const Shader shader(corners, texture);
    int highest = band.end;
    int lowest = band.begin;
    for (const auto& piece : pieces) {
        highest = std::min(highest, piece.top);
        lowest = std::max(lowest, piece.bottom);
    }
    const int first = std::max({firstPixel(top.y, band.end), band.begin, highest});
    const int end = std::min(firstPixel(bottom.y, band.end), lowest);
    const int left = std::max({pieces.front().left, begin, ToInt(std::floor(std::min({top.x, middle.x, bottom.x})))});
    const int right =
        std::min({pieces.back().right, finish, ToInt(std::ceil(std::max({top.x, middle.x, bottom.x}))) + 1});
    if (first < end && left < right) {
        shader.Prefetch(first, end, left, right);
    }
    for (int row = first; row < end; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        const auto crossing = [&](Vec2 from, Vec2 to) {
            return firstPixel(Lerp(from.x, to.x, InverseLerp(from.y, to.y, y)), picture.width);
        };
        const int a = crossing(top, bottom);
        const int b = y < middle.y ? crossing(top, middle) : crossing(middle, bottom);
        const int origin = std::min(a, b);
        const int last = std::max(a, b);
        for (const auto& piece : pieces) {
            if (row < piece.top || row >= piece.bottom) {
                continue;
            }
            const int from = std::max({origin, piece.left, begin});
            if (const int to = std::min({last, piece.right, finish}); from < to) {
                shader.PaintSpan(picture.Row(row), origin, from, to, y);
            }
        }
    }
}

/// Finds what `matches` among the few around `next` in the last frame's, up to `Ahead` on, which is in painting order,
/// so that a frame like the last finds each at once. One that is not found is treated as new, and as having taken the
/// place of one.
template <std::size_t Ahead = 8, class T, class Match>
T* FindNear(std::vector<T>& last, std::size_t& next, Match matches) {
    constexpr std::size_t Behind = 4;
    for (std::size_t i = next > Behind ? next - Behind : 0; i < std::min(last.size(), next + Ahead); ++i) {
        if (matches(last[i])) {
            next = i + 1;
            return &last[i];
        }
    }
    ++next;
    return nullptr;
}

/// The texels that a triangle may blend anywhere, left, top, right and bottom, from its corners alone.
std::array<int, 4> TexelsOf(const Mesh::Point* corners, const Bitmap& texture) {
    const auto [left, right] = std::minmax({corners[0].uv.x, corners[1].uv.x, corners[2].uv.x});
    const auto [top, bottom] = std::minmax({corners[0].uv.y, corners[1].uv.y, corners[2].uv.y});
    // One texel more all round allows for filtering and for rounding.
    const auto texel = [](float share, int size, int more) {
        const float at = share * static_cast<float>(size) - 0.5f + static_cast<float>(more);
        return static_cast<int>(std::clamp(at, 0.0f, static_cast<float>(size - 1)));
    };
    return {texel(left, texture.width, -1), texel(top, texture.height, -1), texel(right, texture.width, 2),
            texel(bottom, texture.height, 2)};
}

/// What the texels that a triangle may blend hold, as flags.
struct TexelLook {
    enum : std::uint8_t { MayBeClear = 1, MayBeOpaque = 2, IsOpaque = 4, IsKnown = 8 };
};

/// A convex outline of three or four corners, and which squares of the picture lie wholly inside it.
class Outline {
public:
    explicit Outline(std::span<const Vec2> points) : count(std::min(points.size(), corners.size())) {
        std::ranges::copy(points.first(count), corners.begin());
        const Vec2 a = corners[1] - corners[0];
        const Vec2 b = corners[2] - corners[0];
        const float turn = a.x * b.y - a.y * b.x > 0 ? 1.0f : -1.0f;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 along = corners[(i + 1) % count] - corners[i];
            edges[i] = along * turn;
            // Rounding in following an edge stays well within this, in pixels.
            margins[i] = 0.05f * std::sqrt(Dot(along, along));
        }
    }

    /// Of squares of `side` at whole multiples of it from the left, those that may lie wholly inside it in a row
    /// of them centred on `middle`: at least all of them that do, and at most all from `first` to `last`.
    std::pair<int, int> SquaresInside(float middle, int side, int first, int last) const {
        const float half = static_cast<float>(side) / 2 - 0.5f;
        float lowest = -INFINITY;
        float highest = INFINITY;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 from = corners[i];
            const Vec2 along = edges[i];
            const float least = margins[i] - along.x * (middle - from.y) - along.y * from.x + std::abs(along.x) * half +
                                std::abs(along.y) * half;
            if (along.y == 0) {
                if (!(least < 0)) {
                    return {1, 0};
                }
            } else if (along.y > 0) {
                highest = std::min(highest, -least / along.y);
            } else {
                lowest = std::max(lowest, -least / along.y);
            }
        }
        if (!(lowest < highest)) {
            return {1, 0};
        }
        const auto square = [side](float centre) {
            return std::clamp(std::floor((centre - static_cast<float>(side) / 2) / static_cast<float>(side)), -1e6f,
                              1e6f);
        };
        return {std::max(first, static_cast<int>(square(lowest))),
                std::min(last, static_cast<int>(square(highest)) + 1)};
    }

    /// Whether the centre of every pixel of the rectangle lies inside, with room for rounding.
    bool Holds(Vec2 centre, Vec2 half) const {
        const Vec2 inner = half - Vec2{0.5f, 0.5f};
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 from = corners[i];
            const Vec2 along = edges[i];
            const float inside = along.x * (centre.y - from.y) - along.y * (centre.x - from.x) -
                                 std::abs(along.x) * inner.y - std::abs(along.y) * inner.x;
            if (!(inside > margins[i])) {
                return false;
            }
        }
        return true;
    }

private:
    std::array<Vec2, 4> corners;
    std::size_t count;
    /// Turned so that the inside lies to their left.
    std::array<Vec2, 4> edges;
    std::array<float, 4> margins;
};

/// What a triangle can show within a rectangle of the picture, judged from its corners and its texture's coverage.
class Footprint {
public:
    Footprint(const Mesh::Point* points, const Bitmap& source, const TexelCoverage& coverage)
        : corners{points[0], points[1], points[2]},
          outline(std::array{points[0].position, points[1].position, points[2].position}),
          texture(source),
          texels(coverage),
          u(corners, [&](const Mesh::Point& p) { return ToTexels(p.uv.x, source.width); }),
          v(corners, [&](const Mesh::Point& p) { return ToTexels(p.uv.y, source.height); }) {}

    /// Whether it may paint every pixel of some rectangle opaque: its colour is, and some of its texels.
    bool MayHide(std::uint8_t look) {
        isOpaque = (look & TexelLook::IsOpaque) != 0;
        return std::ranges::all_of(corners, [](const Mesh::Point& p) { return p.color >> 24 == 0xff; }) &&
               (look & (TexelLook::IsOpaque | TexelLook::MayBeOpaque)) != 0;
    }

    /// Whether everything it samples in the rectangle is clear, so that it adds nothing there.
    bool IsClearIn(Vec2 centre, Vec2 half) const {
        const auto box = TexelsIn(centre, half);
        return box && texels.AreClear((*box)[0], (*box)[1], (*box)[2], (*box)[3]);
    }

    const Outline& Edges() const { return outline; }

    /// Whether it paints every pixel of the rectangle opaque, which hides whatever lies behind it there. Only after
    /// MayHide() said it may.
    bool HidesIn(Vec2 centre, Vec2 half) const { return outline.Holds(centre, half) && IsOpaqueIn(centre, half); }

    /// Whether what it samples for the pixels of the rectangle is opaque, wherever they lie. Only after MayHide()
    /// said it may.
    bool IsOpaqueIn(Vec2 centre, Vec2 half) const {
        if (isOpaque) {
            return true;
        }
        const auto box = TexelsIn(centre, half);
        return box && texels.AreOpaque((*box)[0], (*box)[1], (*box)[2], (*box)[3]);
    }

private:
    static float ToTexels(float share, int size) { return (share * static_cast<float>(size) - 0.5f) * 256; }

    /// The texels that the pixels whose centres lie in the rectangle may blend, left, top, right and bottom.
    std::optional<std::array<int, 4>> TexelsIn(Vec2 centre, Vec2 half) const {
        // Allows for rounding in stepping along a span, in 256ths of a texel.
        constexpr float Margin = 256;
        const Vec2 inner = half - Vec2{0.5f, 0.5f};
        const float middleU = u.At(centre);
        const float middleV = v.At(centre);
        const float reachU = std::abs(u.slope.x) * inner.x + std::abs(u.slope.y) * inner.y + Margin;
        const float reachV = std::abs(v.slope.x) * inner.x + std::abs(v.slope.y) * inner.y + Margin;
        if (!std::isfinite(middleU + reachU) || !std::isfinite(middleV + reachV)) {
            return std::nullopt;
        }
        const auto texel = [](float at, int size) {
            return static_cast<int>(std::clamp(at, 0.0f, static_cast<float>((size - 1) * 256 - 1))) >> 8;
        };
        return std::array{texel(middleU - reachU, texture.width), texel(middleV - reachV, texture.height),
                          texel(middleU + reachU, texture.width) + 1, texel(middleV + reachV, texture.height) + 1};
    }

    Triangle corners;
    Outline outline;
    const Bitmap& texture;
    const TexelCoverage& texels;
    Plane u;
    Plane v;
    /// Whether all its texels are, once MayHide() has looked.
    bool isOpaque = false;
};

std::uint64_t Mixed(std::uint64_t hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x9e3779b97f4a7c15u;
    return hash ^ hash >> 29;
}

/// Of everything that decides what a triangle paints, short of its texture's pixels.
std::uint64_t HashOf(const Mesh::Point* corners, const Texture* texture) {
    static_assert(sizeof(Mesh::Point) == 20, "a point must have no padding");
    std::array<std::uint32_t, 16> words{};
    std::memcpy(words.data(), corners, sizeof(Mesh::Point) * 3);
    std::uint64_t hash = Mixed(0, reinterpret_cast<std::uintptr_t>(texture));
    for (std::size_t i = 0; i < words.size(); i += 2) {
        hash = Mixed(hash, words[i] | std::uint64_t{words[i + 1]} << 32);
    }
    return hash;
}

/// Sets apart a hash of two triangles that hide as one quad from a hash of one alone.
constexpr std::uint64_t QuadSalt = 0x71ad;

bool IsSamePoint(const Mesh::Point& a, const Mesh::Point& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

/// The outline of two triangles that share an edge, when it is a convex quad: then every pixel whose centre lies
/// inside is painted by one of them.
std::optional<std::array<Vec2, 4>> QuadOf(const Mesh::Point* one, const Mesh::Point* other) {
    // A quad is cut into two that both begin at the same corner or one after the other, so looking for the shared
    // edge only where the second begins finds them all, and turns most others away at once.
    if (!std::ranges::any_of(std::span(one, 3), [&](const Mesh::Point& p) { return IsSamePoint(p, other[0]); })) {
        return std::nullopt;
    }
    for (int alone = 0; alone < 3; ++alone) {
        const Mesh::Point& first = one[(alone + 1) % 3];
        const Mesh::Point& second = one[(alone + 2) % 3];
        for (int across = 0; across < 3; ++across) {
            const Mesh::Point& a = other[(across + 1) % 3];
            const Mesh::Point& b = other[(across + 2) % 3];
            if (!((IsSamePoint(a, first) && IsSamePoint(b, second)) ||
                  (IsSamePoint(a, second) && IsSamePoint(b, first)))) {
                continue;
            }
            const std::array quad{one[alone].position, first.position, other[across].position, second.position};
            float turns[4];
            for (std::size_t i = 0; i < quad.size(); ++i) {
                const Vec2 in = quad[(i + 1) % 4] - quad[i];
                const Vec2 out = quad[(i + 2) % 4] - quad[(i + 1) % 4];
                turns[i] = in.x * out.y - in.y * out.x;
            }
            const bool isConvex = std::ranges::all_of(turns, [](float turn) { return turn > 0; }) ||
                                  std::ranges::all_of(turns, [](float turn) { return turn < 0; });
            return isConvex ? std::optional(quad) : std::nullopt;
        }
    }
    return std::nullopt;
}

bool RepaintsWholeFromEnvironment() {
    const char* value = std::getenv("PURRLARK_FULL_REPAINT");
    return value != nullptr && std::string_view(value) == "1";
}

} // namespace

bool SoftwarePainter::repaintsWhole = RepaintsWholeFromEnvironment();

SoftwarePainter::SoftwarePainter(int width, int height) : picture(width, height), looks(LooksKept) {}

SoftwarePainter::~SoftwarePainter() = default;

std::unique_ptr<Texture> SoftwarePainter::MakeTexture(Bitmap bitmap) {
    // One may take the place of another that has gone, at the same address.
    texturesChanged = true;
    return std::make_unique<MemoryTexture>(std::move(bitmap), texturesChanged);
}

void SoftwarePainter::Paint(const Mesh& mesh) {
    Bin(mesh);
    FindChanges();
    // Before the painting threads start, which only read the textures.
    if (readsGreys) {
        for (const Mesh::Batch& batch : mesh.batches) {
            static_cast<MemoryTexture*>(batch.texture)->LookForGrey();
        }
    }
    painting = &mesh;
    int pixels = 0;
    for (const Area& area : changed) {
        pixels += area.width * area.height;
    }
    std::atomic<std::size_t> next = 0;
    const auto paintRows = [&] {
        for (std::size_t i = 0; (i = next.fetch_add(1)) < rowsToPaint.size();) {
            PaintRow(rowsToPaint[i]);
        }
    };
    if (pixels < PixelsForHelpers) {
        paintRows();
    } else {
        static const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, MostThreads);
        if (!crew && threads > 1) {
            crew = std::make_unique<PaintingCrew>(threads - 1);
        }
        crew ? crew->Run(paintRows) : paintRows();
    }
    painting = nullptr;
}

void SoftwarePainter::Bin(const Mesh& mesh) {
    const int columns = (picture.width + TileSide - 1) / TileSide;
    const int rows = (picture.height + TileSide - 1) / TileSide;
    const auto tiles = static_cast<std::size_t>(columns * rows);
    wasWhole =
        isWhole || texturesChanged || repaintsWhole || shownWidth != picture.width || shownHeight != picture.height;
    std::swap(lastHiddenBefore, hiddenBefore);
    std::swap(lastPlaced, thesePlaced);
    if (wasWhole) {
        lastPlaced.clear();
    }
    thesePlaced.clear();
    hiddenBefore.assign(tiles, 0);
    // A whole frame paints every tile.
    dirty.assign(tiles, wasWhole ? 1 : 0);
    parts.assign(tiles, wasWhole ? Part::Everywhere() : Part{});
    lastHider = 0;
    if (texturesChanged || shownWidth != picture.width || shownHeight != picture.height) {
        looks.assign(LooksKept, {});
        lastHiders.clear();
        lastSeen.clear();
        lastHiderRuns.clear();
    }
    theseHiders.clear();
    theseHiderRuns.clear();
    rowTriangles.resize(static_cast<std::size_t>(rows));
    for (auto& row : rowTriangles) {
        row.clear();
    }
    const float width = static_cast<float>(picture.width);
    const float height = static_cast<float>(picture.height);
    const auto tileCentre = [&](int column, int row) {
        const float left = static_cast<float>(column * TileSide);
        const float top = static_cast<float>(row * TileSide);
        const Vec2 half{(std::min(left + TileSide, width) - left) / 2, (std::min(top + TileSide, height) - top) / 2};
        return std::pair{Vec2{left, top} + half, half};
    };
    // The pixels whose centres a box may hold, with one more all round for rounding.
    const auto pixelsOf = [](const Rect& box) {
        const auto at = [](float place) {
            constexpr float Most = 1 << 20;
            return static_cast<int>(std::clamp(place, -Most, Most));
        };
        return Part{at(std::floor(box.min.x)) - 1, at(std::floor(box.min.y)) - 1, at(std::ceil(box.max.x)) + 1,
                    at(std::ceil(box.max.y)) + 1};
    };
    // Clamped first, a place is never below 0, where dropping the fraction gives the floor, and costs far less.
    const auto tile = [](float place, int count) {
        return static_cast<int>(std::clamp(place, 0.0f, static_cast<float>(count * TileSide - 1)) / TileSide);
    };
    // Calls `visit` with each triangle that may show, its number in painting order, its box, the tiles that its box
    // reaches and where its batch ends.
    const auto forEachTriangle = [&](auto visit) {
        int number = 0;
        for (const Mesh::Batch& batch : mesh.batches) {
            auto& texture = *static_cast<MemoryTexture*>(batch.texture);
            const int end = batch.firstPoint + batch.pointCount;
            for (int first = batch.firstPoint; first + 3 <= end; first += 3) {
                const Mesh::Point* corners = mesh.points.data() + first;
                const auto [left, right] =
                    std::minmax({corners[0].position.x, corners[1].position.x, corners[2].position.x});
                const auto [top, bottom] =
                    std::minmax({corners[0].position.y, corners[1].position.y, corners[2].position.y});
                ++number;
                // A pixel is painted when its centre is inside: a margin of one keeps rounding at the edges inside.
                if (!(right > -1 && left < width + 1 && bottom > -1 && top < height + 1)) {
                    continue;
                }
                visit(first, number, texture, Rect{{left, top}, {right, bottom}},
                      std::array{tile(left - 1, columns), tile(top - 1, rows), tile(right + 1, columns),
                                 tile(bottom + 1, rows)},
                      end);
            }
        }
    };
    // Hides the tiles that `find` gives, or that it gave last frame for the same hash, or that `last` hid, under the
    // triangle `number`.
    const auto hide = [&](std::uint64_t hash, int number, const Hider* last, auto find) {
        if (last != nullptr) {
            lastHider = static_cast<std::size_t>(last - lastHiders.data()) + 1;
        } else {
            last = FindNear(lastHiders, lastHider, [&](const Hider& seen) { return seen.hash == hash; });
        }
        const std::size_t first = theseHiderRuns.size();
        if (last != nullptr) {
            const auto runs = lastHiderRuns.begin() + static_cast<std::ptrdiff_t>(last->firstRun);
            theseHiderRuns.insert(theseHiderRuns.end(), runs, runs + static_cast<std::ptrdiff_t>(last->runCount));
        } else {
            foundRuns.clear();
            find(foundRuns);
            theseHiderRuns.insert(theseHiderRuns.end(), foundRuns.begin(), foundRuns.end());
        }
        theseHiders.push_back({hash, first, theseHiderRuns.size() - first});
        for (std::size_t i = first; i < theseHiderRuns.size(); ++i) {
            const Run& run = theseHiderRuns[i];
            std::fill(hiddenBefore.begin() + run.begin, hiddenBefore.begin() + run.end, number);
        }
    };
    // Of the tiles from `reach`, those where `hides` says so, row by row within those that may lie inside `outline`.
    const auto findInside = [&](const Outline& outline, std::array<int, 4> reach, std::vector<Run>& tiles, auto hides) {
        for (int row = reach[1]; row <= reach[3]; ++row) {
            const float middle = static_cast<float>(row * TileSide + TileSide / 2);
            const auto [from, to] = outline.SquaresInside(middle, TileSide, reach[0], reach[2]);
            for (int column = from; column <= to; ++column) {
                if (const auto [centre, half] = tileCentre(column, row); hides(centre, half)) {
                    const int tile = row * columns + column;
                    if (!tiles.empty() && tiles.back().end == tile) {
                        ++tiles.back().end;
                    } else {
                        tiles.push_back({tile, tile + 1});
                    }
                }
            }
        }
    };
    // Whether a box may hold a whole tile, as anything that hides one must: the centres of the tile's pixels lie half a
    // pixel inside its edges. Most of a button's or a panel's pieces are too thin to.
    const auto mayHoldTile = [&](const Rect& box) {
        const auto along = [](float low, float high, int size) {
            const float from = std::clamp(low, -1.0f, static_cast<float>(size));
            const int first = std::max(static_cast<int>(std::floor((from - 0.5f) / TileSide)) + 1, 0);
            return first * TileSide < size &&
                   static_cast<float>(std::min(first * TileSide + TileSide, size)) - 0.5f < high;
        };
        return along(box.min.x, box.max.x, picture.width) && along(box.min.y, box.max.y, picture.height);
    };
    // A triangle just like one of the last frame's, of the same texture, has the same hash and hides the same tiles,
    // and so do two such that make a quad. Most are where they were, or as far on as the last one found.
    const bool keepsSeen = !repaintsWhole && std::ranges::all_of(mesh.batches, [](const Mesh::Batch& batch) {
        return batch.firstPoint % 3 == 0 && batch.pointCount % 3 == 0;
    });
    const bool mayReuse = keepsSeen && !lastSeen.empty();
    theseSeen.assign(keepsSeen ? mesh.points.size() / 3 : 0, {});
    int shift = 0;
    std::size_t lastPlacedNext = 0;
    const auto isAsBefore = [&](const Mesh::Point* corners, int lastFirst) {
        return std::memcmp(corners, lastPoints.data() + lastFirst, 3 * sizeof(Mesh::Point)) == 0;
    };
    const auto seenAt = [&](const Mesh::Point* corners, const Texture& texture, int lastFirst) -> const Seen* {
        if (lastFirst < 0 || static_cast<std::size_t>(lastFirst) + 3 > lastPoints.size()) {
            return nullptr;
        }
        const Seen& seen = lastSeen[static_cast<std::size_t>(lastFirst / 3)];
        return seen.texture == &texture && isAsBefore(corners, lastFirst) ? &seen : nullptr;
    };
    const auto lastHiderAt = [&](int index) { return &lastHiders[static_cast<std::size_t>(index)]; };
    // The last triangle that hides a whole tile hides everything painted there before it. So does the first of two
    // that make a convex quad, as a sprite's do, along their diagonal: each pixel inside is painted by one of them.
    // The second's hash, when the first has needed it, and where that one begins.
    std::uint64_t nextHash = 0;
    int nextFirst = -1;
    forEachTriangle([&](int first, int number, MemoryTexture& texture, Rect box, std::array<int, 4> reach, int end) {
        const Mesh::Point* corners = mesh.points.data() + first;
        const Seen* seen = mayReuse ? seenAt(corners, texture, first + shift) : nullptr;
        const std::uint64_t hash = seen != nullptr      ? seen->hash
                                   : first == nextFirst ? nextHash
                                                        : HashOf(corners, &texture);
        if (mayReuse && seen == nullptr) {
            // Something before it came or went, or it changed.
            const Placed* placed =
                FindNear<64>(lastPlaced, lastPlacedNext, [&](const Placed& last) { return last.hash == hash; });
            if (placed != nullptr && (seen = seenAt(corners, texture, placed->firstPoint)) != nullptr) {
                shift = placed->firstPoint - first;
            }
        }
        if (seen != nullptr) {
            lastPlacedNext = seen->placed + 1;
        }
        Seen* now = keepsSeen ? &theseSeen[static_cast<std::size_t>(first / 3)] : nullptr;
        if (now != nullptr) {
            *now = {hash, &texture, thesePlaced.size(), -1, -1, first + 6 <= end};
        }
        // Where the next hider goes among this frame's.
        const auto noteHider = [&](int Seen::*of) {
            if (now != nullptr) {
                now->*of = static_cast<int>(theseHiders.size());
            }
        };
        thesePlaced.push_back({hash, first, number, &texture, reach, pixelsOf(box)});
        if (!leavesOutCovered || corners[0].color >> 24 != 0xff) {
            return;
        }
        if (seen != nullptr) {
            if (seen->hider >= 0) {
                noteHider(&Seen::hider);
                hide(hash, number, lastHiderAt(seen->hider), [](std::vector<Run>&) {});
            }
            if (first + 6 <= end && seen->nextInBatch && isAsBefore(corners + 3, first + shift + 3)) {
                if (seen->quadHider >= 0) {
                    const Hider* last = lastHiderAt(seen->quadHider);
                    noteHider(&Seen::quadHider);
                    hide(last->hash, number, last, [](std::vector<Run>&) {});
                }
                return;
            }
        } else if (mayHoldTile(box)) {
            noteHider(&Seen::hider);
            hide(hash, number, nullptr, [&](std::vector<Run>& tiles) {
                Footprint footprint(corners, texture.bitmap, texture.Coverage());
                if (footprint.MayHide(LookAt(corners, texture))) {
                    findInside(footprint.Edges(), reach, tiles,
                               [&](Vec2 centre, Vec2 half) { return footprint.HidesIn(centre, half); });
                }
            });
        }
        const Mesh::Point* next = corners + 3;
        const auto quad = first + 6 <= end ? QuadOf(corners, next) : std::nullopt;
        if (!quad) {
            return;
        }
        const auto [left, right] = std::minmax({(*quad)[0].x, (*quad)[1].x, (*quad)[2].x, (*quad)[3].x});
        const auto [top, bottom] = std::minmax({(*quad)[0].y, (*quad)[1].y, (*quad)[2].y, (*quad)[3].y});
        if (!mayHoldTile({{left, top}, {right, bottom}})) {
            return;
        }
        const std::array quadReach{tile(left, columns), tile(top, rows), tile(right, columns), tile(bottom, rows)};
        nextHash = HashOf(next, &texture);
        nextFirst = first + 3;
        noteHider(&Seen::quadHider);
        hide(Mixed(Mixed(hash, nextHash), QuadSalt), number, nullptr, [&](std::vector<Run>& tiles) {
            Footprint one(corners, texture.bitmap, texture.Coverage());
            Footprint other(next, texture.bitmap, texture.Coverage());
            if (one.MayHide(LookAt(corners, texture)) && other.MayHide(LookAt(next, texture))) {
                const Outline outline(*quad);
                findInside(outline, quadReach, tiles, [&](Vec2 centre, Vec2 half) {
                    return outline.Holds(centre, half) && one.IsOpaqueIn(centre, half) &&
                           other.IsOpaqueIn(centre, half);
                });
            }
        });
    });
    std::swap(lastSeen, theseSeen);
    std::swap(lastHiders, theseHiders);
    std::swap(lastHiderRuns, theseHiderRuns);

    // A tile has to be painted again where a triangle that may show there is not the same as in the last frame, in the
    // same order among those that are: one that appeared or changed, or one that moved away or vanished. Triangles that
    // stayed as they were, and in their order, paint the same there as before.

    // Marks the tiles that its box reaches where it is not hidden, and where its texels are not all clear.
    const auto mark = [&](const Placed& placed, const Mesh::Point* corners, const std::vector<int>& hidden) {
        auto& texture = *static_cast<MemoryTexture*>(placed.texture);
        const auto markWhere = [&](auto isClear) {
            for (int row = placed.reach[1]; row <= placed.reach[3]; ++row) {
                const std::ptrdiff_t start = static_cast<std::ptrdiff_t>(row) * columns;
                for (int column = placed.reach[0]; column <= placed.reach[2]; ++column) {
                    const std::ptrdiff_t at = start + column;
                    if (placed.number < hidden[at]) {
                        continue;
                    }
                    // Looking costs more than the rest, and a tile once marked stays so.
                    if (dirty[at] == 0) {
                        if (isClear(column, row)) {
                            continue;
                        }
                        dirty[at] = 1;
                    }
                    parts[static_cast<std::size_t>(at)].Widen(placed.pixels);
                }
            }
        };
        // Within a single tile, a triangle that shows nowhere is rare, and looking costs more than painting it.
        const bool isLarge = placed.reach[2] > placed.reach[0] || placed.reach[3] > placed.reach[1];
        if (isLarge && (LookAt(corners, texture) & TexelLook::MayBeClear) != 0) {
            const Footprint footprint(corners, texture.bitmap, texture.Coverage());
            markWhere([&](int column, int row) {
                const auto [centre, half] = tileCentre(column, row);
                return footprint.IsClearIn(centre, half);
            });
        } else {
            markWhere([](int, int) { return false; });
        }
    };
    const auto markNew = [&](const Placed& placed) {
        mark(placed, mesh.points.data() + placed.firstPoint, hiddenBefore);
    };
    const auto markGone = [&](const Placed& placed) {
        mark(placed, lastPoints.data() + placed.firstPoint, lastHiddenBefore);
    };
    if (!wasWhole) {
        // Pairs each with the next of the same hash in the last frame, a little way on at most, so that the pairs keep
        // their order. What is passed over in the last frame has gone.
        constexpr std::size_t Ahead = 64;
        std::size_t next = 0;
        for (const Placed& placed : thesePlaced) {
            const std::size_t last = std::min(lastPlaced.size(), next + Ahead);
            std::size_t same = next;
            while (same < last && lastPlaced[same].hash != placed.hash) {
                ++same;
            }
            if (same == last) {
                markNew(placed);
                continue;
            }
            for (; next < same; ++next) {
                markGone(lastPlaced[next]);
            }
            next = same + 1;
        }
        for (; next < lastPlaced.size(); ++next) {
            markGone(lastPlaced[next]);
        }
    }

    lastPoints.assign(mesh.points.begin(), mesh.points.end());

    // Only the rows that will be painted need to know what reaches them.
    rowsToPaint.clear();
    for (int row = 0; row < rows; ++row) {
        const auto start = dirty.begin() + static_cast<std::ptrdiff_t>(row) * columns;
        if (std::find(start, start + columns, 1) != start + columns) {
            rowsToPaint.push_back(row);
        }
    }
    if (rowsToPaint.empty()) {
        return;
    }
    tilesToPaintBefore.assign(static_cast<std::size_t>(rows * (columns + 1)), -1);
    for (const int row : rowsToPaint) {
        const std::ptrdiff_t start = static_cast<std::ptrdiff_t>(row) * columns;
        int* counts = tilesToPaintBefore.data() + static_cast<std::ptrdiff_t>(row) * (columns + 1);
        counts[0] = 0;
        for (int column = 0; column < columns; ++column) {
            counts[column + 1] = counts[column] + dirty[start + column];
        }
    }
    // A row needs each triangle that reaches a tile to be painted in it, from the first tile where it is not hidden to
    // the last.
    for (const Placed& placed : thesePlaced) {
        for (int row = placed.reach[1]; row <= placed.reach[3]; ++row) {
            const int* counts = tilesToPaintBefore.data() + static_cast<std::ptrdiff_t>(row) * (columns + 1);
            if (counts[0] < 0) {
                continue;
            }
            const int* hidden = hiddenBefore.data() + static_cast<std::ptrdiff_t>(row) * columns;
            int from = placed.reach[0];
            int to = placed.reach[2];
            while (from <= to && placed.number < hidden[from]) {
                ++from;
            }
            while (to >= from && placed.number < hidden[to]) {
                --to;
            }
            if (from <= to && counts[to + 1] > counts[from]) {
                rowTriangles[static_cast<std::size_t>(row)].push_back({placed.firstPoint, placed.number, placed.hash,
                                                                       placed.texture, from * TileSide,
                                                                       std::min((to + 1) * TileSide, picture.width)});
            }
        }
    }
}

std::uint8_t SoftwarePainter::LookAt(const Mesh::Point* corners, Texture& texture) {
    std::uint64_t key = Mixed(0, reinterpret_cast<std::uintptr_t>(&texture));
    for (int i = 0; i < 3; ++i) {
        std::uint64_t place = 0;
        std::memcpy(&place, &corners[i].uv, sizeof place);
        key = Mixed(key, place);
    }
    Look& look = looks[key % LooksKept];
    if (look.key != key || look.flags == 0) {
        auto& painted = static_cast<MemoryTexture&>(texture);
        const TexelCoverage& coverage = painted.Coverage();
        const auto box = TexelsOf(corners, painted.bitmap);
        const bool isOpaque = coverage.AreOpaque(box[0], box[1], box[2], box[3]);
        look = {key, static_cast<std::uint8_t>(
                         TexelLook::IsKnown | (isOpaque ? TexelLook::IsOpaque : 0) |
                         (coverage.MayBeOpaque(box[0], box[1], box[2], box[3]) ? TexelLook::MayBeOpaque : 0) |
                         (coverage.MayBeClear(box[0], box[1], box[2], box[3]) ? TexelLook::MayBeClear : 0))};
    }
    return look.flags;
}

void SoftwarePainter::FindChanges() {
    const int columns = (picture.width + TileSide - 1) / TileSide;
    // What was kept was painted with the textures as they were, and at the tiles as they were.
    const bool isResized = shownWidth != picture.width || shownHeight != picture.height;
    if (isResized) {
        kept = Bitmap(TileSide * TileSide, static_cast<int>(dirty.size()));
    }
    if (isResized || texturesChanged || repaintsWhole) {
        keeps.assign(dirty.size(), {});
        tileStacks.resize(dirty.size());
        for (auto& stack : tileStacks) {
            stack.clear();
        }
    }
    isWhole = false;
    shownWidth = picture.width;
    shownHeight = picture.height;
    texturesChanged = false;
    rowRuns.resize(rowTriangles.size());
    rowChanges.resize(rowTriangles.size());
    changed.clear();
    for (const int row : rowsToPaint) {
        std::vector<Run>& runs = rowRuns[static_cast<std::size_t>(row)];
        std::vector<Area>& changes = rowChanges[static_cast<std::size_t>(row)];
        runs.clear();
        changes.clear();
        const std::size_t start = static_cast<std::size_t>(row * columns);
        for (int column = 0; column < columns; ++column) {
            if (dirty[start + static_cast<std::size_t>(column)] == 0) {
                continue;
            }
            const int begin = column * TileSide;
            if (!runs.empty() && runs.back().end == begin) {
                runs.back().end = std::min(begin + TileSide, picture.width);
            } else {
                runs.push_back({begin, std::min(begin + TileSide, picture.width)});
            }
        }
        const int top = row * TileSide;
        const int bottom = std::min(top + TileSide, picture.height);
        for (const Run& run : runs) {
            // What may change in the run's tiles.
            Part part;
            for (int left = run.begin; left < run.end; left += TileSide) {
                part.Widen(parts[start + static_cast<std::size_t>(left / TileSide)]);
            }
            part = part.Within({run.begin, top, run.end, bottom});
            if (part.IsEmpty()) {
                continue;
            }
            const Area area{part.left, part.top, part.right - part.left, part.bottom - part.top};
            changes.push_back(area);
            // One under one just like it in the row above makes that one taller.
            const auto above = std::ranges::find_if(changed, [&](const Area& other) {
                return other.y + other.height == area.y && other.x == area.x && other.width == area.width;
            });
            if (above != changed.end()) {
                above->height += area.height;
            } else {
                changed.push_back(area);
            }
        }
    }
    std::ranges::sort(changed, {}, &Area::y);
}

/// Works from the back to the front. A tile whose lower triangles are the ones under which it was kept starts from
/// what was kept, and so comes out exactly as if they were painted again.
void SoftwarePainter::PaintRow(int tileRow) {
    const int columns = (picture.width + TileSide - 1) / TileSide;
    const Band band{tileRow * TileSide, std::min(tileRow * TileSide + TileSide, picture.height)};
    const std::vector<Run>& runs = rowRuns[static_cast<std::size_t>(tileRow)];
    const std::vector<Binned>& triangles = rowTriangles[static_cast<std::size_t>(tileRow)];
    const std::ptrdiff_t firstTile = static_cast<std::ptrdiff_t>(tileRow) * columns;
    // The same test decides what a tile's stack holds and what is painted in it, or what was kept would not match.
    const auto mayShow = [&](const Binned& triangle, int column) {
        const int left = column * TileSide;
        return triangle.begin <= left && left < triangle.end &&
               triangle.number >= hiddenBefore[static_cast<std::size_t>(firstTile + column)];
    };

    /// A tile to paint: the number of the last triangle already in it, the one after which it is kept, and the part of
    /// it to paint.
    struct Plan {
        int column;
        int paintedUpTo = 0;
        int keptAfter = 0;
        Kept kept;
        Part part;
    };
    thread_local std::vector<Plan> plans;
    thread_local std::vector<std::uint64_t> stack;
    thread_local std::vector<int> numbers;
    thread_local std::vector<Part> pieces;
    plans.clear();
    // Each tile's last stack lies on its own in the heap, and is seldom still in the cache.
    if (!repaintsWhole) {
        for (const Run& run : runs) {
            for (int left = run.begin; left < run.end; left += TileSide) {
                __builtin_prefetch(tileStacks[static_cast<std::size_t>(firstTile + left / TileSide)].data());
            }
        }
    }
    for (const Run& run : runs) {
        for (int left = run.begin; left < run.end; left += TileSide) {
            const int column = left / TileSide;
            const auto tile = static_cast<std::size_t>(firstTile + column);
            Plan& plan = plans.emplace_back(Plan{column});
            const Part whole{left, band.begin, std::min(left + TileSide, picture.width), band.end};
            plan.part = parts[tile].Within(whole);
            if (repaintsWhole) {
                continue;
            }
            // The triangles that may show in it, bottom first, each with a hash of itself and all below it.
            stack.clear();
            numbers.clear();
            std::uint64_t hash = 0;
            for (const Binned& triangle : triangles) {
                if (mayShow(triangle, column)) {
                    hash = Mixed(hash, triangle.hash);
                    stack.push_back(hash);
                    numbers.push_back(triangle.number);
                }
            }
            std::vector<std::uint64_t>& last = tileStacks[tile];
            const auto same = static_cast<std::size_t>(std::ranges::mismatch(stack, last).in1 - stack.begin());
            Kept& kept = keeps[tile];
            if (kept.count > 0 && kept.count <= stack.size() && stack[kept.count - 1] == kept.hash) {
                plan.paintedUpTo = numbers[kept.count - 1];
            } else {
                kept = {};
            }
            // What lies under the lowest triangle that changed since it was last painted is likely to stay.
            if (same > kept.count) {
                plan.keptAfter = numbers[same - 1];
                plan.kept = {same, stack[same - 1]};
                // What is kept is of the whole tile.
                plan.part = whole;
            }
            last.swap(stack);
        }
    }
    // Where a row of the picture lies in what is kept of the tile in `column`.
    const auto keptRow = [&](int column, int row) {
        return kept.Row(static_cast<int>(firstTile) + column) + (row - band.begin) * TileSide;
    };
    const auto keep = [&](Plan& plan) {
        const int left = plan.column * TileSide;
        const auto width = static_cast<std::size_t>(std::min(TileSide, picture.width - left)) * sizeof(std::uint32_t);
        for (int row = band.begin; row < band.end; ++row) {
            std::memcpy(keptRow(plan.column, row), picture.Row(row) + left, width);
        }
        keeps[static_cast<std::size_t>(firstTile + plan.column)] = plan.kept;
        plan.keptAfter = 0;
    };
    // The triangle, or the quad, that hides a tile whole is the first painted there, or lies under what was kept of
    // it, and paints every pixel of it opaque. Such a tile need not be cleared before, nor made opaque after.
    const auto isCovered = [&](const Plan& plan) {
        return hiddenBefore[static_cast<std::size_t>(firstTile + plan.column)] > 0;
    };
    // Calls `act` with each run of neighbouring tiles' parts that meet on the same rows and are of the same `kind`,
    // and the part that they make together, so that it deals with them a row of pixels at a time.
    const auto forEachAlike = [&](auto kind, auto act) {
        for (std::size_t first = 0; first < plans.size();) {
            const auto of = kind(plans[first]);
            Part together = plans[first].part;
            std::size_t after = first + 1;
            for (; after < plans.size() && kind(plans[after]) == of; ++after) {
                const Part& next = plans[after].part;
                if (!together.Meets(next)) {
                    break;
                }
                together.right = next.right;
            }
            if (!together.IsEmpty()) {
                act(of, together);
            }
            first = after;
        }
    };
    // Of a tile, only the part to paint starts again. What was kept lies apart for each tile.
    enum class Start { FromKept, Clear, AsPainted };
    forEachAlike(
        [&](const Plan& plan) {
            return plan.paintedUpTo > 0 ? Start::FromKept : isCovered(plan) ? Start::AsPainted : Start::Clear;
        },
        [&](Start start, const Part& part) {
            if (start == Start::Clear) {
                for (int row = part.top; row < part.bottom; ++row) {
                    std::fill_n(picture.Row(row) + part.left, part.right - part.left, 0);
                }
            } else if (start == Start::FromKept) {
                for (int left = part.left; left < part.right;) {
                    const int column = left / TileSide;
                    const int right = std::min(part.right, column * TileSide + TileSide);
                    for (int row = part.top; row < part.bottom; ++row) {
                        std::memcpy(picture.Row(row) + left, keptRow(column, row) + (left - column * TileSide),
                                    static_cast<std::size_t>(right - left) * sizeof(std::uint32_t));
                    }
                    left = right;
                }
            }
        });
    for (const Binned& triangle : triangles) {
        pieces.clear();
        for (Plan& plan : plans) {
            if (plan.keptAfter != 0 && triangle.number > plan.keptAfter) {
                keep(plan);
            }
            if (triangle.number <= plan.paintedUpTo || !mayShow(triangle, plan.column)) {
                continue;
            }
            const Part& part = plan.part;
            const Part piece{std::max(part.left, triangle.begin), part.top, std::min(part.right, triangle.end),
                             part.bottom};
            if (piece.IsEmpty()) {
                continue;
            }
            if (!pieces.empty() && pieces.back().Meets(piece)) {
                pieces.back().right = piece.right;
            } else {
                pieces.push_back(piece);
            }
        }
        if (!pieces.empty()) {
            const Mesh::Point* points = painting->points.data() + triangle.firstPoint;
            const Triangle corners{points[0], points[1], points[2]};
            const auto& texture = *static_cast<const MemoryTexture*>(triangle.texture);
            if (readsGreys && !texture.greys.empty()) {
                const GreyTexels greys{texture.bitmap.width, texture.bitmap.height, texture.greys.data()};
                PaintTriangle(picture, corners, greys, band, pieces, triangle.begin, triangle.end);
            } else {
                PaintTriangle(picture, corners, texture.bitmap, band, pieces, triangle.begin, triangle.end);
            }
        }
    }
    for (Plan& plan : plans) {
        if (plan.keptAfter != 0) {
            keep(plan);
        }
    }
    forEachAlike(isCovered, [&](bool covered, const Part& part) {
        if (covered) {
            return;
        }
        const int width = part.right - part.left;
        for (int row = part.top; row < part.bottom; ++row) {
            std::uint32_t* pixels = picture.Row(row) + part.left;
            for (int i = 0; i < width; i += 4) {
                const int count = std::min(width - i, 4);
                StorePixels(pixels + i, count, LoadPixels(pixels + i, count) | Black);
            }
        }
    });
    if (onPainted) {
        for (const Area& area : rowChanges[static_cast<std::size_t>(tileRow)]) {
            onPainted(area);
        }
    }
}

} // namespace purrlark

#include "engine/render/backend/SoftwarePainter.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <ranges>
#include <thread>

#include "engine/render/backend/FourPixels.h"

namespace purrlark {
namespace {

constexpr std::uint32_t Black = 0xff000000;
constexpr std::uint32_t White = 0xffffffff;
/// A picture of this size takes a few milliseconds, which a second thread would cost as often as save.
constexpr int PixelsPerThread = 600'000;
constexpr int MostThreads = 8;
/// The picture is painted this many rows at a time, which stay in the processor's cache until they are done.
constexpr int BandHeight = 48;

struct MemoryTexture final : Texture {
    explicit MemoryTexture(Bitmap pixels) : bitmap(std::move(pixels)) {}

    void Write(const Bitmap& source, int x, int y) override { bitmap.Paste(source, x, y); }

    Bitmap bitmap;
};

using Triangle = std::array<Mesh::Point, 3>;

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

/// Filters the texture at four places, in 256ths of a texel. Each must have a texel to its right and below it.
FourPixels Sample(const Bitmap& texture, FourInts u, FourInts v) {
    const FourInts column = u >> 8;
    const FourInts row = v >> 8;
    const auto at = [&](int lane) { return texture.Row(row[lane]) + column[lane]; };
    const std::array places{at(0), at(1), at(2), at(3)};
    const auto [upperLeft, upperRight] = LoadPairs(places, 0);
    const auto [lowerLeft, lowerRight] = LoadPairs(places, texture.width);
    if (IsZero((upperLeft ^ upperRight) | (lowerLeft ^ lowerRight) | (upperLeft ^ lowerLeft))) {
        return upperLeft;
    }
    const Channels::Lanes across = Channels::Spread(FourPixels(u & 0xff));
    const Channels upper = Mix(Channels(upperLeft), Channels(upperRight), across);
    const Channels lower = Mix(Channels(lowerLeft), Channels(lowerRight), across);
    return Mix(upper, lower, Channels::Spread(FourPixels(v & 0xff))).Pixels();
}

/// Colours the rows of one triangle.
class Shader {
public:
    Shader(const Triangle& corners, const Bitmap& source)
        : texture(source),
          color(corners[0].color),
          isShaded(color != corners[1].color || color != corners[2].color),
          u(corners, [&](const Mesh::Point& p) { return ToTexels(p.uv.x, source.width); }),
          v(corners, [&](const Mesh::Point& p) { return ToTexels(p.uv.y, source.height); }) {
        for (std::size_t i = 0; isShaded && i < channels.size(); ++i) {
            channels[i] = {corners, [i](const Mesh::Point& p) { return static_cast<float>(p.color >> 8 * i & 0xff); }};
        }
    }

    /// Paints behind what the row already holds.
    [[gnu::flatten]] void PaintSpan(std::uint32_t* __restrict row, int from, int to, float y) const {
        const Vec2 start{static_cast<float>(from) + 0.5f, y};
        const float startU = u.At(start);
        const float startV = v.At(start);
        const auto lastU = static_cast<float>((texture.width - 1) * 256 - 1);
        const auto lastV = static_cast<float>((texture.height - 1) * 256 - 1);
        FourFloats steps{0, 1, 2, 3};
        for (int x = from; x < to; x += 4, steps += 4) {
            const int count = std::min(to - x, 4);
            const FourPixels front = LoadPixels(row + x, count);
            if (IsZero(~front & Black)) {
                continue;
            }
            FourPixels pixels =
                Sample(texture, Within(startU + steps * u.slope.x, lastU), Within(startV + steps * v.slope.x, lastV));
            if (IsZero(pixels)) {
                continue;
            }
            if (isShaded || color != White) {
                pixels = Tint(pixels, isShaded ? ColorsFrom(x, y) : FourPixels{} + color);
            }
            StorePixels(row + x, count, IsZero(front) ? pixels : Behind(pixels, front));
        }
    }

private:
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

    const Bitmap& texture;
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

/// Covers the pixels whose centres lie inside. An edge is always followed downwards, so the two triangles that share
/// it agree on it exactly, and no pixel is missed or blended twice.
void PaintTriangle(Bitmap& picture, Triangle corners, const Bitmap& texture, Band band) {
    std::ranges::sort(corners, {}, [](const Mesh::Point& point) { return point.position.y; });
    const Vec2 top = corners[0].position;
    const Vec2 middle = corners[1].position;
    const Vec2 bottom = corners[2].position;
    const float area = (middle.x - top.x) * (bottom.y - top.y) - (middle.y - top.y) * (bottom.x - top.x);
    if (!(std::abs(area) > 1e-3f)) {
        return;
    }

    const auto firstPixel = [](float edge, int limit) { return std::clamp(ToInt(std::ceil(edge - 0.5f)), 0, limit); };
    const Shader shader(corners, texture);
    const int end = firstPixel(bottom.y, band.end);
    for (int row = std::max(firstPixel(top.y, band.end), band.begin); row < end; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        const auto crossing = [&](Vec2 from, Vec2 to) {
            return firstPixel(Lerp(from.x, to.x, InverseLerp(from.y, to.y, y)), picture.width);
        };
        const int a = crossing(top, bottom);
        const int b = y < middle.y ? crossing(top, middle) : crossing(middle, bottom);
        shader.PaintSpan(picture.Row(row), std::min(a, b), std::max(a, b), y);
    }
}

/// Works from the front to the back, so that nothing is spent on what is hidden.
void PaintBand(Bitmap& picture, const Mesh& mesh, Band band) {
    std::uint32_t* pixels = picture.Row(band.begin);
    const int pixelCount = (band.end - band.begin) * picture.width;
    std::fill_n(pixels, pixelCount, 0);
    for (const Mesh::Batch& batch : mesh.batches | std::views::reverse) {
        const Bitmap& texture = static_cast<const MemoryTexture*>(batch.texture)->bitmap;
        const Mesh::Point* points = mesh.points.data() + batch.firstPoint;
        for (int i = batch.pointCount - 3; i >= 0; i -= 3) {
            const auto [top, bottom] =
                std::minmax({points[i].position.y, points[i + 1].position.y, points[i + 2].position.y});
            if (bottom > static_cast<float>(band.begin) && top < static_cast<float>(band.end)) {
                PaintTriangle(picture, {points[i], points[i + 1], points[i + 2]}, texture, band);
            }
        }
    }
    for (int i = 0; i < pixelCount; i += 4) {
        const int count = std::min(pixelCount - i, 4);
        StorePixels(pixels + i, count, LoadPixels(pixels + i, count) | Black);
    }
}

} // namespace

std::unique_ptr<Texture> SoftwarePainter::MakeTexture(Bitmap bitmap) {
    return std::make_unique<MemoryTexture>(std::move(bitmap));
}

void SoftwarePainter::Paint(const Mesh& mesh) {
    static const int mostThreads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, MostThreads);
    const int threadCount = std::min(1 + picture.width * picture.height / PixelsPerThread, mostThreads);
    std::atomic<int> nextRow = 0;
    const auto paintBands = [&] {
        for (int row = 0; (row = nextRow.fetch_add(BandHeight)) < picture.height;) {
            PaintBand(picture, mesh, {row, std::min(row + BandHeight, picture.height)});
        }
    };
    std::vector<std::jthread> helpers;
    for (int count = 1; count < threadCount; ++count) {
        helpers.emplace_back(paintBands);
    }
    paintBands();
}

} // namespace purrlark

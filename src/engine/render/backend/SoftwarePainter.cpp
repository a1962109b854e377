#include "engine/render/backend/SoftwarePainter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <thread>

namespace purrlark {
namespace {

constexpr std::uint32_t Black = 0xff000000;
constexpr std::uint32_t White = 0xffffffff;
constexpr int MostThreads = 4;
/// Texture places are stepped in fixed point.
constexpr int Fraction = 16;
constexpr float One = 1 << Fraction;

struct MemoryTexture final : Texture {
    MemoryTexture(int width, int height) : bitmap(width, height) {}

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

/// A pixel's channels side by side, with room to be multiplied: the compiler works on all four at once.
using Channels = std::uint16_t __attribute__((vector_size(8)));

Channels Unpack(std::uint32_t pixel) {
    const std::uint64_t wide = pixel;
    return std::bit_cast<Channels>((wide | wide << 24) & 0x00ff00ff00ff00ff);
}

std::uint32_t Pack(Channels channels) {
    const auto wide = std::bit_cast<std::uint64_t>(channels);
    return static_cast<std::uint32_t>(wide | wide >> 24);
}

/// `share` of 256 comes from the second.
Channels Mix(Channels a, Channels b, std::uint16_t share) {
    return ((a << 8) + (b - a) * share) >> 8;
}

std::uint32_t Sample(const Bitmap& texture, int u, int v) {
    u = std::clamp(u, 0, (texture.width - 1) << Fraction);
    v = std::clamp(v, 0, (texture.height - 1) << Fraction);
    const auto across = static_cast<std::uint16_t>(u >> 8 & 0xff);
    const auto down = static_cast<std::uint16_t>(v >> 8 & 0xff);
    const std::uint32_t* upper = texture.Row(v >> Fraction) + (u >> Fraction);
    const std::uint32_t* lower = down != 0 ? upper + texture.width : upper;
    const int right = across != 0 ? 1 : 0;
    if (((upper[0] ^ upper[right]) | (lower[0] ^ lower[right]) | (upper[0] ^ lower[0])) == 0) {
        return upper[0];
    }
    return Pack(Mix(Mix(Unpack(upper[0]), Unpack(upper[right]), across),
                    Mix(Unpack(lower[0]), Unpack(lower[right]), across), down));
}

std::uint32_t Tint(std::uint32_t pixel, std::uint32_t color) {
    return Pack(Unpack(pixel) * (Unpack(color) + 1) >> 8);
}

std::uint32_t Over(std::uint32_t source, std::uint32_t ground) {
    const auto left = static_cast<std::uint16_t>(256 - (source >> 24));
    const Channels sum = Unpack(source) + (Unpack(ground) * left >> 8);
    const Channels overflow = -(sum >> 8);
    return Pack((sum | overflow) & 0xff) | Black;
}

/// Colours the rows of one triangle.
class Shader {
public:
    Shader(const Triangle& corners, const Bitmap& source)
        : texture(source),
          color(corners[0].color),
          isShaded(color != corners[1].color || color != corners[2].color),
          u(corners, [&](const Mesh::Point& p) { return p.uv.x * static_cast<float>(source.width) - 0.5f; }),
          v(corners, [&](const Mesh::Point& p) { return p.uv.y * static_cast<float>(source.height) - 0.5f; }) {
        for (std::size_t i = 0; isShaded && i < channels.size(); ++i) {
            channels[i] = {corners, [i](const Mesh::Point& p) { return static_cast<float>(p.color >> 8 * i & 0xff); }};
        }
    }

    void PaintSpan(std::uint32_t* __restrict row, int from, int to, float y) const {
        const Vec2 start{static_cast<float>(from) + 0.5f, y};
        const auto toFixed = [](float texels) { return static_cast<int>(std::clamp(texels, -8192.0f, 8192.0f) * One); };
        const bool isTinted = isShaded || color != White;
        const int stepU = toFixed(u.slope.x);
        const int stepV = toFixed(v.slope.x);
        for (int x = from, atU = toFixed(u.At(start)), atV = toFixed(v.At(start)); x < to;
             ++x, atU += stepU, atV += stepV) {
            std::uint32_t pixel = Sample(texture, atU, atV);
            if (pixel == 0) {
                continue;
            }
            if (isTinted) {
                pixel = Tint(pixel, isShaded ? ColorAt({static_cast<float>(x) + 0.5f, y}) : color);
            }
            row[x] = pixel >= Black ? pixel : Over(pixel, row[x]);
        }
    }

private:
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

/// One thread's share of the picture: every `step`th row from `first`.
struct Rows {
    int first;
    int step;
};

/// Covers the pixels whose centres lie inside. An edge is always followed downwards, so the two triangles that share
/// it agree on it exactly, and no pixel is missed or blended twice.
void PaintTriangle(Bitmap& picture, Triangle corners, const Bitmap& texture, Rows rows) {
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
    const int begin = firstPixel(top.y, picture.height);
    const int end = firstPixel(bottom.y, picture.height);
    for (int row = begin + (rows.first + rows.step - begin % rows.step) % rows.step; row < end; row += rows.step) {
        const float y = static_cast<float>(row) + 0.5f;
        const auto crossing = [&](Vec2 from, Vec2 to) {
            return firstPixel(Lerp(from.x, to.x, InverseLerp(from.y, to.y, y)), picture.width);
        };
        const int a = crossing(top, bottom);
        const int b = y < middle.y ? crossing(top, middle) : crossing(middle, bottom);
        shader.PaintSpan(picture.Row(row), std::min(a, b), std::max(a, b), y);
    }
}

void PaintRows(Bitmap& picture, const Mesh& mesh, Rows rows) {
    for (const Mesh::Batch& batch : mesh.batches) {
        const Bitmap& texture = static_cast<const MemoryTexture*>(batch.texture)->bitmap;
        const Mesh::Point* points = mesh.points.data() + batch.firstPoint;
        for (int i = 0; i < batch.pointCount; i += 3) {
            PaintTriangle(picture, {points[i], points[i + 1], points[i + 2]}, texture, rows);
        }
    }
}

} // namespace

std::unique_ptr<Texture> SoftwarePainter::MakeTexture(int width, int height) {
    return std::make_unique<MemoryTexture>(width, height);
}

void SoftwarePainter::Paint(const Mesh& mesh) {
    std::ranges::fill(picture.pixels, Black);
    const int threadCount = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, MostThreads);
    std::vector<std::jthread> helpers;
    for (int first = 1; first < threadCount; ++first) {
        helpers.emplace_back(PaintRows, std::ref(picture), std::cref(mesh), Rows{first, threadCount});
    }
    PaintRows(picture, mesh, {0, threadCount});
}

} // namespace purrlark

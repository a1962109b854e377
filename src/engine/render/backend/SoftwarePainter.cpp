#include "engine/render/backend/SoftwarePainter.h"

#include <algorithm>
#include <array>

namespace purrlark {
namespace {

constexpr std::uint32_t Black = 0xff000000;
constexpr std::uint32_t White = 0xffffffff;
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

std::uint32_t Sample(const Bitmap& texture, int u, int v) {
    u = std::clamp(u, 0, (texture.width - 1) << Fraction);
    v = std::clamp(v, 0, (texture.height - 1) << Fraction);
    const auto across = static_cast<std::uint32_t>(u >> 8 & 0xff);
    const auto down = static_cast<std::uint32_t>(v >> 8 & 0xff);
    const std::uint32_t* upper = texture.Row(v >> Fraction) + (u >> Fraction);
    const std::uint32_t* lower = down != 0 ? upper + texture.width : upper;
    const int right = across != 0 ? 1 : 0;
    if (upper[0] == upper[right] && lower[0] == lower[right] && upper[0] == lower[0]) {
        return upper[0];
    }
    return MixPixels(MixPixels(upper[0], upper[right], across), MixPixels(lower[0], lower[right], across), down);
}

std::uint32_t Tint(std::uint32_t pixel, std::uint32_t color) {
    const auto channel = [&](int shift) {
        return (pixel >> shift & 0xff) * ((color >> shift & 0xff) + 1) >> 8 << shift;
    };
    return channel(0) | channel(8) | channel(16) | channel(24);
}

std::uint32_t Over(std::uint32_t source, std::uint32_t ground) {
    constexpr std::uint32_t Mask = 0x00ff00ff;
    const auto saturatingAdd = [](std::uint32_t a, std::uint32_t b) {
        const std::uint32_t sum = (a & Mask) + (b & Mask);
        return (sum | (sum >> 8 & Mask) * 0xff) & Mask;
    };
    const std::uint32_t alpha = source >> 24;
    const std::uint32_t left = MixPixels(ground, 0, alpha + (alpha >> 7));
    return saturatingAdd(source, left) | saturatingAdd(source >> 8, left >> 8) << 8 | Black;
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

    void PaintSpan(std::uint32_t* row, int from, int to, float y) const {
        const Vec2 start{static_cast<float>(from) + 0.5f, y};
        const auto toFixed = [](float texels) { return static_cast<int>(std::clamp(texels, -8192.0f, 8192.0f) * One); };
        const int stepU = toFixed(u.slope.x);
        const int stepV = toFixed(v.slope.x);
        for (int x = from, atU = toFixed(u.At(start)), atV = toFixed(v.At(start)); x < to;
             ++x, atU += stepU, atV += stepV) {
            std::uint32_t pixel = Sample(texture, atU, atV);
            if (pixel == 0) {
                continue;
            }
            if (isShaded || color != White) {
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

/// Covers the pixels whose centres lie inside. An edge is always followed downwards, so the two triangles that share
/// it agree on it exactly, and no pixel is missed or blended twice.
void PaintTriangle(Bitmap& picture, Triangle corners, const Bitmap& texture) {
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
    for (int row = firstPixel(top.y, picture.height), end = firstPixel(bottom.y, picture.height); row < end; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        const auto crossing = [&](Vec2 from, Vec2 to) {
            return firstPixel(Lerp(from.x, to.x, InverseLerp(from.y, to.y, y)), picture.width);
        };
        const int a = crossing(top, bottom);
        const int b = y < middle.y ? crossing(top, middle) : crossing(middle, bottom);
        shader.PaintSpan(picture.Row(row), std::min(a, b), std::max(a, b), y);
    }
}

} // namespace

std::unique_ptr<Texture> SoftwarePainter::MakeTexture(int width, int height) {
    return std::make_unique<MemoryTexture>(width, height);
}

void SoftwarePainter::Paint(const Mesh& mesh) {
    std::ranges::fill(picture.pixels, Black);
    for (const Mesh::Batch& batch : mesh.batches) {
        const Bitmap& texture = static_cast<const MemoryTexture*>(batch.texture)->bitmap;
        const Mesh::Point* points = mesh.points.data() + batch.firstPoint;
        for (int i = 0; i < batch.pointCount; i += 3) {
            PaintTriangle(picture, {points[i], points[i + 1], points[i + 2]}, texture);
        }
    }
}

} // namespace purrlark

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/backend/SoftwarePainter.h"

namespace purrlark {
namespace {

/// A glow's texels: grey, and each less opaque than its grey would need, as halving leaves them.
Bitmap Glow() {
    Bitmap bitmap(24, 24);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const auto alpha = static_cast<std::uint32_t>((x * 11 + y * 7) % 256);
            const std::uint32_t grey = alpha * (x % 3 + 1) / 3;
            bitmap.Row(y)[x] = alpha << 24 | grey * 0x010101u;
        }
    }
    return bitmap;
}

/// Paints a turned, shrunk and tinted quad of the texture, and an upright one shaded from corner to corner, over a
/// ground.
Bitmap Paint(SoftwarePainter& painter, Texture& texture, Texture& ground) {
    Mesh mesh;
    const auto quad = [&](Texture& of, Vec2 centre, float side, float turn, std::array<std::uint32_t, 4> colors) {
        const int first = static_cast<int>(mesh.points.size());
        const auto corner = [&](int i) {
            const float angle = turn + static_cast<float>(i) * 1.5707964f;
            const Vec2 uv{i == 1 || i == 2 ? 1.0f : 0.0f, i >= 2 ? 1.0f : 0.0f};
            const Vec2 at = centre + Vec2{std::cos(angle), std::sin(angle)} * side;
            return Mesh::Point{at, colors[static_cast<std::size_t>(i)], uv};
        };
        for (const int i : {0, 1, 2, 0, 2, 3}) {
            mesh.points.push_back(corner(i));
        }
        mesh.batches.push_back({&of, first, 6});
    };
    quad(ground, {24, 24}, 40, 0.785f, {0xff406080, 0xff406080, 0xff406080, 0xff406080});
    quad(texture, {20, 22}, 15, 0.4f, {0xffd0fbff, 0xffd0fbff, 0xffd0fbff, 0xffd0fbff});
    quad(texture, {30, 30}, 9, 0.785f, {0xffffffff, 0xff2080ff, 0x80ffffff, 0xff00ff00});
    painter.Paint(mesh);
    return painter.picture;
}

// A grey texture is read from fewer bytes than a coloured one, and paints exactly as if it were not; and once a
// coloured picture is written into it, the colours show.
TEST(GreyTexels, PaintAsTheirWholeTexelsDo) {
    SoftwarePainter greys(48, 48);
    SoftwarePainter whole(48, 48);
    whole.readsGreys = false;
    const Bitmap glow = Glow();
    const auto greyGlow = greys.MakeTexture(glow);
    const auto wholeGlow = whole.MakeTexture(glow);
    const auto greyGround = greys.MakeTexture(Bitmap(4, 4, 0xff808080));
    const auto wholeGround = whole.MakeTexture(Bitmap(4, 4, 0xff808080));
    EXPECT_EQ(Paint(greys, *greyGlow, *greyGround).pixels, Paint(whole, *wholeGlow, *wholeGround).pixels);
    const Bitmap coloured(6, 6, 0xc0204080);
    greyGlow->Write(coloured, 9, 9);
    wholeGlow->Write(coloured, 9, 9);
    EXPECT_EQ(Paint(greys, *greyGlow, *greyGround).pixels, Paint(whole, *wholeGlow, *wholeGround).pixels);
}

} // namespace
} // namespace purrlark

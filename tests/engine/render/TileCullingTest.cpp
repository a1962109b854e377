#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/backend/SoftwarePainter.h"

namespace purrlark {
namespace {

constexpr std::uint32_t Opaque = 0xff3060c0;
constexpr std::uint32_t NearlyOpaque = 0xfe3060c0;

/// Quads on a picture four tiles wide, painted frame after frame and compared with a painter that has seen none and
/// leaves nothing out.
class TileCullingTest : public ::testing::Test {
protected:
    Texture& Solid(std::uint32_t texel) { return Keep(Bitmap(8, 8, texel)); }

    /// Clear on its left half, opaque on its right.
    Texture& HalfClear() {
        Bitmap bitmap(16, 8, 0);
        for (int y = 0; y < bitmap.height; ++y) {
            std::fill(bitmap.Row(y) + 8, bitmap.Row(y) + 16, Opaque);
        }
        return Keep(std::move(bitmap));
    }

    void Quad(Texture& texture, Rect area) {
        const auto point = [&](float x, float y) {
            return Mesh::Point{{Lerp(area.min.x, area.max.x, x), Lerp(area.min.y, area.max.y, y)}, 0xffffffff, {x, y}};
        };
        const int first = static_cast<int>(mesh.points.size());
        for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}}) {
            mesh.points.push_back(point(static_cast<float>(x), static_cast<float>(y)));
        }
        mesh.batches.push_back({&texture, first, 6});
    }

    /// One triangle whose right edge is upright at `right`, reaching far up, down and left.
    void Wedge(Texture& texture, float right) {
        const int first = static_cast<int>(mesh.points.size());
        mesh.points.push_back({{right, -1000}, 0xffffffff, {1, 0}});
        mesh.points.push_back({{right, 1000}, 0xffffffff, {1, 1}});
        mesh.points.push_back({{-1000, 0}, 0xffffffff, {0, 0.5f}});
        mesh.batches.push_back({&texture, first, 3});
    }

    /// Paints the mesh, then clears it for the next frame, and says whether the picture is what one painted whole
    /// shows.
    bool PaintsAsWhole() {
        painter.Paint(mesh);
        SoftwarePainter whole(painter.picture.width, painter.picture.height);
        whole.leavesOutCovered = false;
        // Textures go before the painter that made them.
        std::vector<std::unique_ptr<Texture>> wholeTextures;
        Mesh wholeMesh;
        for (const Mesh::Batch& batch : mesh.batches) {
            const auto at =
                std::ranges::find(textures, batch.texture, [](const auto& kept) { return kept.first.get(); });
            wholeTextures.push_back(whole.MakeTexture(at->second));
            wholeMesh.batches.push_back({wholeTextures.back().get(), batch.firstPoint, batch.pointCount});
        }
        wholeMesh.points = mesh.points;
        whole.Paint(wholeMesh);
        mesh = {};
        return whole.picture.pixels == painter.picture.pixels;
    }

    /// The leftmost column that the last frame painted, or the picture's width when it painted none.
    int FirstChangedColumn() const {
        int first = painter.picture.width;
        for (const SoftwarePainter::Area& area : painter.Changed()) {
            first = std::min(first, area.x);
        }
        return first;
    }

    SoftwarePainter painter{64, 32};
    Mesh mesh;

private:
    Texture& Keep(Bitmap bitmap) {
        textures.emplace_back(painter.MakeTexture(bitmap), bitmap);
        return *textures.back().first;
    }

    std::vector<std::pair<std::unique_ptr<Texture>, Bitmap>> textures;
};

// A cover hides only the tiles wholly inside it: one triangle reaching far beyond them, or the two triangles of a quad
// together, along its diagonal as well.
TEST_F(TileCullingTest, ASpriteUnderAWholeOpaqueCoverChangesNothing) {
    struct Case {
        std::uint32_t cover;
        float coverRight;
        bool isQuad;
        /// Of the sprite moving below the cover's tiles.
        bool isSeen;
    };
    for (const Case& test :
         {Case{Opaque, 32, false, false}, Case{Opaque, 31.6f, false, false}, Case{Opaque, 31.4f, false, true},
          Case{NearlyOpaque, 32, false, true}, Case{Opaque, 32, true, false}, Case{Opaque, 31.6f, true, false},
          Case{Opaque, 31.4f, true, true}, Case{NearlyOpaque, 32, true, true}}) {
        SCOPED_TRACE(testing::Message() << test.coverRight << (test.isQuad ? " quad" : " wedge"));
        painter.RepaintAll();
        Texture& ground = Solid(0xff808080);
        Texture& sprite = Solid(0xff20e040);
        Texture& cover = Solid(test.cover);
        for (const float x : {4.0f, 4.3f}) {
            Quad(ground, {{0, 0}, {64, 32}});
            Quad(sprite, {{x, 4}, {x + 24, 28}});
            test.isQuad ? Quad(cover, {{-8, -8}, {test.coverRight, 40}}) : Wedge(cover, test.coverRight);
            EXPECT_TRUE(PaintsAsWhole());
        }
        EXPECT_EQ(FirstChangedColumn() < 32, test.isSeen);
    }
}

// A quad whose first triangle stays as it was hides only what it still covers once its second one moves.
TEST_F(TileCullingTest, ACoverThatMovesOneOfItsTrianglesHidesOnlyWhatItStillCovers) {
    Texture& ground = Solid(0xff808080);
    Texture& cover = Solid(Opaque);
    for (const float corner : {32.0f, 32.0f, 16.0f, 16.0f, 32.0f}) {
        SCOPED_TRACE(corner);
        Quad(ground, {{0, 0}, {64, 32}});
        const int first = static_cast<int>(mesh.points.size());
        for (const auto& [x, y, u, v] : {std::array{-8.0f, -8.0f, 0.0f, 0.0f},
                                         {32, -8, 1, 0},
                                         {-8, 40, 0, 1},
                                         {32, -8, 1, 0},
                                         {corner, 40, 1, 1},
                                         {-8, 40, 0, 1}}) {
            mesh.points.push_back({{x, y}, 0xffffffff, {u, v}});
        }
        mesh.batches.push_back({&cover, first, 6});
        EXPECT_TRUE(PaintsAsWhole());
    }
}

// Nothing in either moves or changes, only which of them is painted last.
TEST_F(TileCullingTest, TwoSpritesThatSwapPlacesInOrderArePaintedAgainWhereTheyOverlap) {
    Texture& ground = Solid(0xff808080);
    Texture& red = Solid(0xff2020e0);
    Texture& green = Solid(0xff20e040);
    for (const bool isRedOnTop : {false, true, false}) {
        Quad(ground, {{0, 0}, {64, 32}});
        const auto paintRed = [&] { Quad(red, {{4, 4}, {36, 28}}); };
        const auto paintGreen = [&] { Quad(green, {{20, 4}, {52, 28}}); };
        isRedOnTop ? paintGreen() : paintRed();
        isRedOnTop ? paintRed() : paintGreen();
        EXPECT_TRUE(PaintsAsWhole());
    }
}

TEST_F(TileCullingTest, ASpriteMovingWhereItsTexelsAreClearChangesNothingThere) {
    Texture& ground = Solid(0xff808080);
    Texture& sprite = HalfClear();
    for (const float x : {0.0f, 0.25f, 0.5f}) {
        Quad(ground, {{0, 0}, {64, 32}});
        Quad(sprite, {{x, 0}, {x + 64, 32}});
        EXPECT_TRUE(PaintsAsWhole());
    }
    // Filtering blends the last clear texels with the first opaque ones a little left of the middle.
    EXPECT_EQ(FirstChangedColumn(), 16);
}

// Only where the sprite was or is, within the tiles it reaches, is painted again: beside it, under a veil and on a
// ground that stay as they were, every pixel must still be what painting it whole shows. Its edges fall on pixels'
// centres as well as between them, and it leaves a tile for another and comes back.
TEST_F(TileCullingTest, ASpriteMovingWithinItsTilesChangesOnlyWhereItWasOrIs) {
    Texture& ground = Solid(0xff808080);
    Texture& sprite = Solid(0xff20e040);
    Texture& veil = Solid(0x60401010);
    for (const auto& [x, y] : {std::pair{3.0f, 2.0f},
                               {3.5f, 2.5f},
                               {4.0f, 2.0f},
                               {4.25f, 9.5f},
                               {37.5f, 17.0f},
                               {3.0f, 2.0f},
                               {3.0f, 2.0f}}) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        Quad(ground, {{0, 0}, {64, 32}});
        Quad(sprite, {{x, y}, {x + 5.5f, y + 4}});
        Quad(veil, {{1.5f, 1}, {60, 30.5f}});
        EXPECT_TRUE(PaintsAsWhole());
    }
}

// The window is given each part as soon as it is finished. Frame after frame, what it was given must add up to the
// whole picture, and to what painting it whole shows.
TEST_F(TileCullingTest, WhatIsHandedOnAsItIsPaintedAddsUpToThePicture) {
    Bitmap shown(painter.picture.width, painter.picture.height);
    painter.onPainted = [&](const SoftwarePainter::Area& area) {
        for (int y = area.y; y < area.y + area.height; ++y) {
            std::copy_n(painter.picture.Row(y) + area.x, area.width, shown.Row(y) + area.x);
        }
    };
    Texture& ground = Solid(0xff808080);
    Texture& veil = Solid(0x80104010);
    for (const float x : {0.0f, 0.0f, 9.5f, 30.0f}) {
        SCOPED_TRACE(x);
        // Where nothing opaque lies below, the picture is made opaque only at the very end.
        Quad(ground, {{0, 0}, {40, 32}});
        Quad(veil, {{x, 4}, {x + 20, 20}});
        EXPECT_TRUE(PaintsAsWhole());
        EXPECT_EQ(shown.pixels, painter.picture.pixels);
    }
}

} // namespace
} // namespace purrlark

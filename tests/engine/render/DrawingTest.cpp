/*
 * Draws small scenes with a software painter into a 108 by 192 picture and compares single pixels
 * at points given in world units. A test sets up renderers, groups, masks or tiles, and reading a
 * pixel draws a fresh frame first. This also exercises what the drawer carries from one frame to
 * the next, such as copied renderers and packed textures, so the number of reads matters in the
 * tests that count repeats.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/render/backend/FrameDrawer.h"
#include "engine/render/backend/Glyphs.h"
#include "engine/render/backend/SoftwarePainter.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace purrlark {
namespace {

// Opacity is in the top byte, then blue, green and red in the lowest.
constexpr std::uint32_t Black = 0xff000000;
constexpr std::uint32_t Red = 0xff0000ff;
constexpr std::uint32_t Green = 0xff00ff00;

class DrawingTest : public testing::Test {
protected:
    /// Two world units square.
    static SpriteRenderer& AddSquare(Object* parent, Color color, int order) {
        auto& square = Object::Create("Square", parent).Add<SpriteRenderer>(Sprite("ui/white"), order);
        square.size = Vec2{384, 384};
        square.color = color;
        return square;
    }

    std::uint32_t DrawnAt(Vec2 point) {
        drawer.Draw();
        // World height grows upwards and picture rows grow downwards, hence 1 - y. A share of 0.5
        // each way is column 54 of row 96.
        const Vec2 share = Camera::WorldToViewport(point);
        return painter.picture.Row(ToInt((1 - share.y) * 192))[ToInt(share.x * 108)];
    }

    World world;
    // Has to come before the drawer, which is built with a reference to it.
    SoftwarePainter painter{108, 192};
    FrameDrawer drawer{painter};
};

TEST_F(DrawingTest, SortsByOrderThenTreeAndKeepsAGroupTogether) {
    AddSquare(nullptr, {1, 0, 0}, 5);
    Object& holder = Object::Create("Group");
    auto& group = holder.Add<RenderGroup>(4);
    AddSquare(&holder, {0, 1, 0}, 100);
    AddSquare(&holder, {0, 0, 1}, 99);
    // The group takes its place as a whole by its own order, 4, below the red square's 5. Its
    // children's 100 and 99 count just among themselves.
    EXPECT_EQ(DrawnAt({}), Red);
    group.order = 5;
    // At equal order the tree decides: the group was made after the red square and so covers it,
    // with green above blue inside.
    EXPECT_EQ(DrawnAt({}), Green);
    group.opacity = 0;
    EXPECT_EQ(DrawnAt({}), Red);
}

TEST_F(DrawingTest, ClipsAndMasksCutWhatIsDrawn) {
    Object& holder = Object::Create("Group");
    // In pixels, while the square's own clip below is in world units: 96 pixels are half a unit.
    holder.Add<RenderGroup>().clip = Rect{{-500, -500}, {500, 96}};
    SpriteRenderer& square = AddSquare(&holder, {1, 0, 0}, 0);
    square.clip = Rect{{-5, -5}, {0.5f, 5}};
    square.isCutByMasks = true;
    holder.AddChild("Hole", {-0.5f, -0.5f}).Add<SpriteMask>(Vec2{96, 96});
    EXPECT_EQ(DrawnAt({0.3f, 0.3f}), Red);
    // One point for each means of cutting: above the group's clip at 0.5, right of the square's
    // clip at 0.5, and in the middle of the mask.
    for (const Vec2 hidden : {Vec2{0, 0.7f}, Vec2{0.7f, 0}, Vec2{-0.5f, -0.5f}}) {
        EXPECT_EQ(DrawnAt(hidden), Black);
    }
}

// Renderers on one object with the same order are drawn in the order they were added, however often they come and go.
TEST_F(DrawingTest, ARendererIsDrawnWhileLiveAndKeepsItsPlaceAmongItsNeighbours) {
    SpriteRenderer& red = AddSquare(nullptr, {1, 0, 0}, 0);
    Object& holder = red.object();
    SpriteRenderer& green = holder.Add<SpriteRenderer>(Sprite("ui/white"));
    green.size = red.size;
    green.color = {0, 1, 0};
    EXPECT_EQ(DrawnAt({}), Green);

    red.SetEnabled(false);
    red.SetEnabled(true);
    // Red was switched on last, yet must return beneath green and not go to the end of the drawing
    // order.
    EXPECT_EQ(DrawnAt({}), Green);
    green.SetEnabled(false);
    EXPECT_EQ(DrawnAt({}), Red);
    green.SetEnabled(true);
    EXPECT_EQ(DrawnAt({}), Green);

    holder.SetActive(false);
    EXPECT_EQ(DrawnAt({}), Black);
    holder.SetActive(true);
    EXPECT_EQ(DrawnAt({}), Green);

    green.DestroyNow();
    EXPECT_EQ(DrawnAt({}), Red);
    holder.Add<SpriteRenderer>(Sprite("ui/white")).size = Vec2{384, 384};
    // The new renderer is left at its default colour, white, and lies over the red one, which was
    // added earlier.
    EXPECT_EQ(DrawnAt({}), 0xffffffff);
}

// Only the corner with its tile at the top right has a picture here.
TEST_F(DrawingTest, ATilemapsCornersFollowItsCells) {
    RuleTile tile;
    tile.corners[2] = Sprite("ui/white");
    Tilemap& map = Object::Create("Map").Add<Tilemap>();
    map.SetTile({0, 0}, tile);
    // The map's origin is the corner where four cells meet, and the one filled so far is at its
    // top right.
    EXPECT_EQ(DrawnAt({}), 0xffffffff);
    map.SetTile({-1, -1}, tile);
    // With the cell diagonally opposite filled too, this corner has another combination of tiles,
    // for which no sprite was given.
    EXPECT_EQ(DrawnAt({}), Black);
    map.SetTile({-1, -1}, {});
    EXPECT_EQ(DrawnAt({}), 0xffffffff);
}

// Its picture counts as used while it is copied, so that letting go of what is unused leaves it.
TEST_F(DrawingTest, AStillRendererIsCopiedFromTheLastFrameUntilItChanges) {
    SpriteRenderer& square = AddSquare(nullptr, {1, 0, 0}, 0);
    EXPECT_EQ(DrawnAt({}), Red);
    EXPECT_EQ(DrawnAt({}), Red);
    // The first frame paints the square and the second copies it. The count is for the latest
    // frame, not a running total: after two more draws below it is 1 again.
    EXPECT_EQ(drawer.Repeated(), 1);
    Screen::ReleaseUnusedTextures();
    EXPECT_EQ(DrawnAt({}), Red);
    EXPECT_EQ(DrawnAt({}), Red);
    EXPECT_EQ(drawer.Repeated(), 1);

    square.size = Vec2{96, 96};
    // Now 96 pixels wide, the square reaches a quarter unit from its centre, so an old copy would
    // show up as red here.
    EXPECT_EQ(DrawnAt({0.7f, 0}), Black);
    EXPECT_EQ(drawer.Repeated(), 0);
    square.object().SetPosition({0.7f, 0});
    EXPECT_EQ(DrawnAt({0.7f, 0}), Red);
    EXPECT_EQ(drawer.Repeated(), 0);
}

// A request made before the drawer existed was for another's textures, as a level's loading asks of the window's.
TEST_F(DrawingTest, ADrawerMadeAfterARequestToLetGoOfTexturesKeepsItsOwn) {
    Screen::ReleaseUnusedTextures();
    Screen::RepackTextures();
    FrameDrawer later{painter};
    AddSquare(nullptr, {1, 0, 0}, 0);
    later.Draw();
    later.Draw();
    // Had the new drawer acted on the earlier requests, its second frame could not have been a
    // plain repeat.
    EXPECT_EQ(later.Repeated(), 1);
}

TEST_F(DrawingTest, ATurnedTranslucentQuadHasNoSeamAndSurvivesARelease) {
    SpriteRenderer& square = AddSquare(nullptr, {1, 1, 1, 0.5f}, 0);
    square.object().SetRotation(31);
    const std::uint32_t grey = DrawnAt({0.3f, 0});
    // White at half opacity over black gives about 128 in each colour channel.
    EXPECT_NEAR(grey & 0xff, 128, 2);
    for (int y = 86; y < 106; ++y) {
        // A block of 20 by 20 pixels around the middle, where the quad's two triangles share an
        // edge. A pixel painted twice there would be lighter, and one left out would be black.
        EXPECT_EQ(std::count(painter.picture.Row(y) + 44, painter.picture.Row(y) + 64, grey), 20);
    }

    square.SetEnabled(false);
    // The square is switched off, so its picture is unused and may be let go; it has to be back
    // when the square is.
    Screen::ReleaseUnusedTextures();
    EXPECT_EQ(DrawnAt({}), Black);
    square.SetEnabled(true);
    EXPECT_EQ(DrawnAt({}), grey);

    Screen::RepackTextures();
    // Read twice, so that both the first frame after repacking and the one that may copy from it
    // are checked.
    EXPECT_EQ(DrawnAt({}), grey);
    EXPECT_EQ(DrawnAt({}), grey);
}

TEST_F(DrawingTest, LightAddsUpToWhiteAndAVeilDimsAllBelowIt) {
    AddSquare(nullptr, {1, 0, 0}, 0);
    AddSquare(nullptr, {1, 1, 0}, 1).blend = Blend::Additive;
    // Red adds up to 2 and must stop at full strength without spilling into the neighbouring
    // channel.
    EXPECT_EQ(DrawnAt({}), Red | Green);

    AddSquare(nullptr, {0, 0, 0, 0.5f}, 2);
    // The shift binds before the mask, so this takes the green byte: half of 255.
    EXPECT_NEAR(DrawnAt({}) >> 8 & 0xff, 127, 2);
}

// The picture is a white sheet with a round hole in the middle, and the rectangle holds two of it each way.
TEST_F(DrawingTest, ATiledImageRepeatsItsPictureWhereASimpleOneStretchesIt) {
    Object& sheet = Object::Create("Sheet");
    UiRect::Of(sheet).SetSize({512, 512});
    Image& image = sheet.Add<Image>(Sprite("guides/window_round"));
    image.preservesAspect = false;
    // The sheet is 512 pixels wide and a copy 256, so the copies' centres lie 128 from the middle;
    // this is the upper left one.
    constexpr Vec2 CopyCentre{-128 / Camera::PixelsPerUnit, 128 / Camera::PixelsPerUnit};
    EXPECT_EQ(DrawnAt({}), Black);
    EXPECT_EQ(DrawnAt(CopyCentre), Black);
    image.type = Image::Type::Tiled;
    // The middle of the sheet is now where the corners of four copies meet, no longer the hole.
    EXPECT_EQ(DrawnAt({}), 0xffffffff);
    EXPECT_EQ(DrawnAt(CopyCentre), Black);
    // About 243 pixels out of 256, near the sheet's own corner and clear of the hole.
    EXPECT_EQ(DrawnAt(CopyCentre * 1.9f), 0xffffffff);
}

TEST_F(DrawingTest, AnUnknownSpriteIsAnErrorAndDrawsNothing) {
    const int errors = Log::ErrorCount();
    Object::Create("Ghost").Add<SpriteRenderer>(Sprite("no/such_picture"));
    // The error is expected as soon as the renderer is added, before a frame is drawn.
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    EXPECT_EQ(DrawnAt({}), Black);
}

TEST(Glyphs, StandOnTheBaselineInBothAlphabetsAndOutlinesSurroundThem) {
    for (const char32_t letter : {U'H', U'Ж'}) {
        const Rect plain = RasteriseGlyph(letter, 100, 0).bounds;
        // Neither letter reaches below the baseline, so the lower edge is near 0, less a margin of
        // about one pixel.
        EXPECT_NEAR(plain.min.y, -1, 2);
        EXPECT_NEAR(plain.max.y, Font::CapHeight() * 100 + 1, 2);
        // An outline of 6 widens the bounds by exactly 6 on each side.
        EXPECT_EQ(RasteriseGlyph(letter, 100, 6).bounds, (Rect{plain.min - Vec2{6, 6}, plain.max + Vec2{6, 6}}));
    }
}

} // namespace
} // namespace purrlark

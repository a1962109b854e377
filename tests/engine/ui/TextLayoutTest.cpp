/*
 * Gives the same text ever tighter boxes and reads the line count, scale and fits flag to tell
 * whether it was wrapped, shrunk or given up on, then checks that UTF-8 decoding loses no good
 * character beside a bad byte.
 */
#include <set>

#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"
#include "support/GameTest.h"

namespace purrlark {
namespace {

using TextLayoutTest = GameTest;

// Counts distinct pen heights, so it is right only while the glyphs of a line share exactly the
// same y; the set compares floats without tolerance.
std::size_t LineCount(const TextLayout& layout) {
    std::set<float> baselines;
    for (const auto& glyph : layout.glyphs) {
        baselines.insert(glyph.pen.y);
    }
    return baselines.size();
}

TEST_F(TextLayoutTest, WrapsThenShrinksThenSaysThatItDoesNotFit) {
    game();
    const auto layOut = [](Vec2 box) {
        return TextLayout::Of("котики хотят обедать", {.size = 40}, Rect::Around({}, box));
    };

    EXPECT_EQ(LineCount(layOut({900, 200})), 1u);
    const TextLayout wrapped = layOut({220, 200});
    EXPECT_EQ(LineCount(wrapped), 3u);
    EXPECT_EQ(wrapped.scale, 1);

    const TextLayout shrunk = layOut({400, 44});
    EXPECT_TRUE(shrunk.fits);
    EXPECT_LT(shrunk.scale, 1);
    EXPECT_LE(shrunk.bounds.Size().x, 400);

    EXPECT_FALSE(layOut({100, 44}).fits);
}

TEST(Utf8Test, BrokenBytesBecomeReplacementsWithoutEatingTheirNeighbours) {
    EXPECT_EQ(DecodeUtf8("я€😺"), U"я€😺");
    // \xd1 wants a continuation byte and z is none, so it alone is replaced and z stays. \x80
    // continues nothing and \xff is never valid, one replacement each. \xe2\x82 is a three-byte
    // character cut off by the end, and counts once.
    EXPECT_EQ(DecodeUtf8("\xd1z\x80\xff\xe2\x82"), U"\ufffdz\ufffd\ufffd\ufffd");
}

} // namespace

} // namespace purrlark

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "engine/app/PixelCopy.h"

namespace purrlark {
namespace {

// Every start within a line of the window and every length around the four that are written at once: each pixel lands
// swapped where it belongs, and nothing either side of the row is touched.
TEST(PixelCopy, SwapsRedAndBlueOfEveryPixelAndWritesNothingElse) {
    constexpr std::uint32_t Untouched = 0x5a5a5a5a;
    for (int start = 0; start < 4; ++start) {
        for (const int count : {0, 1, 2, 3, 4, 5, 7, 8, 9, 37}) {
            std::array<std::uint32_t, 48> from{};
            for (std::size_t i = 0; i < from.size(); ++i) {
                // Red in the low byte, blue above green.
                from[i] = 0x80000000u | (0x60 + static_cast<std::uint32_t>(i)) << 16 | 0x4400u |
                          static_cast<std::uint32_t>(i);
            }
            alignas(16) std::array<std::uint32_t, 48> to{};
            to.fill(Untouched);
            CopySwappingRedAndBlue(from.data() + 1, to.data() + start, count);
            FinishCopies();
            for (int i = 0; i < static_cast<int>(to.size()); ++i) {
                const auto pixel = static_cast<std::uint32_t>(i - start + 1);
                const std::uint32_t expected =
                    i >= start && i < start + count ? 0x80000000u | pixel << 16 | 0x4400u | (0x60 + pixel) : Untouched;
                ASSERT_EQ(to[static_cast<std::size_t>(i)], expected) << "start " << start << ", count " << count;
            }
        }
    }
}

} // namespace
} // namespace purrlark

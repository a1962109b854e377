/*
 * Sums a bitmap up, square by square, into two tables of running counts, from which the header's
 * queries count the marked squares of any stretch with four reads.
 */
#include "engine/render/backend/TexelCoverage.h"

#include <algorithm>

namespace purrlark {

void TexelCoverage::Measure(const Bitmap& bitmap) {
    columns = (bitmap.width + Side - 1) / Side;
    const int rows = (bitmap.height + Side - 1) / Side;
    const auto corners = static_cast<std::size_t>((columns + 1) * (rows + 1));
    // The first row and column of corners are not written below and stay 0, so that counting from
    // the bitmap's edge needs no special case.
    notClear.assign(corners, 0);
    notOpaque.assign(corners, 0);
    for (int row = 0; row < rows; ++row) {
        int clearLeft = 0;
        int opaqueLeft = 0;
        for (int column = 0; column < columns; ++column) {
            std::uint32_t any = 0;
            std::uint32_t all = ~0u;
            for (int y = row * Side; y < std::min((row + 1) * Side, bitmap.height); ++y) {
                const std::uint32_t* texels = bitmap.Row(y);
                for (int x = column * Side; x < std::min((column + 1) * Side, bitmap.width); ++x) {
                    any |= texels[x];
                    all &= texels[x];
                }
            }
            clearLeft += any != 0 ? 1 : 0;
            // The top byte of the AND is 0xff only if it is 0xff in each texel of the square.
            opaqueLeft += all >> 24 != 0xff ? 1 : 0;
            const auto below = static_cast<std::size_t>((row + 1) * (columns + 1) + column + 1);
            const auto above = below - static_cast<std::size_t>(columns + 1);
            notClear[below] = notClear[above] + clearLeft;
            notOpaque[below] = notOpaque[above] + opaqueLeft;
        }
    }
}

} // namespace purrlark

#pragma once

#include <vector>

#include "engine/render/backend/Bitmap.h"

namespace purrlark {

/// Which squares of a bitmap are wholly clear and which wholly opaque, so that the painter can tell, without looking
/// at each texel, that a stretch of a texture adds nothing or hides everything behind it.
class TexelCoverage {
public:
    /// Looks at the bitmap afresh. It need not stay alive.
    void Measure(const Bitmap& bitmap);

    // Of the texels from (left, top) to (right, bottom), both included, which must lie in the bitmap.
    bool AreClear(int left, int top, int right, int bottom) const {
        return Count(notClear, left, top, right, bottom) == 0;
    }
    bool AreOpaque(int left, int top, int right, int bottom) const {
        return Count(notOpaque, left, top, right, bottom) == 0;
    }
    /// Whether some square there is wholly clear.
    bool MayBeClear(int left, int top, int right, int bottom) const {
        return Count(notClear, left, top, right, bottom) < Squares(left, top, right, bottom);
    }
    /// Whether some square there is wholly opaque.
    bool MayBeOpaque(int left, int top, int right, int bottom) const {
        return Count(notOpaque, left, top, right, bottom) < Squares(left, top, right, bottom);
    }

private:
    /// Squares of this side are counted whole.
    static constexpr int Side = 4;

    /// Of the squares that the texels reach, how many are marked.
    int Count(const std::vector<int>& table, int left, int top, int right, int bottom) const {
        const int width = columns + 1;
        const auto at = [&](int x, int y) { return table[static_cast<std::size_t>(y * width + x)]; };
        const int x0 = left / Side;
        const int y0 = top / Side;
        const int x1 = right / Side + 1;
        const int y1 = bottom / Side + 1;
        return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0);
    }

    static int Squares(int left, int top, int right, int bottom) {
        return (right / Side + 1 - left / Side) * (bottom / Side + 1 - top / Side);
    }

    int columns = 0;
    // For each corner between squares, how many squares above and to its left are not wholly clear, or not opaque.
    std::vector<int> notClear;
    std::vector<int> notOpaque;
};

} // namespace purrlark

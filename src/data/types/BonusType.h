#pragma once

namespace purrlark {

/// A booster. Saves store the numbers.
enum class BonusType {
    Bomb,
    Purrlark,
    Paw,
    All,
    None,
};

} // namespace purrlark

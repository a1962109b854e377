#pragma once

#include <optional>

#include "data/types/ExtraMarkType.h"
#include "data/types/TextEffectType.h"

namespace purrlark {

/// What two specials make together, whichever of them was moved.
struct SpecialPair {
    ExtraMarkType one;
    ExtraMarkType other;
    ExtraMarkType result;
    std::optional<TextEffectType> banner;
};

/// Null for kinds that do not combine. The Purrlark special is not listed: it sends its clew instead.
const SpecialPair* FindSpecialPair(ExtraMarkType a, ExtraMarkType b);

/// One of the line exploders, the cross exploder or the bomb.
bool IsCombinable(ExtraMarkType kind);

} // namespace purrlark

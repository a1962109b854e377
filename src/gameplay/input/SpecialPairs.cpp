/*
 * Looks up what two specials make when merged, in a fixed table that lists each pair once and is
 * searched both ways round.
 */
#include "gameplay/input/SpecialPairs.h"

#include <algorithm>
#include <array>

namespace purrlark {
namespace {

using enum ExtraMarkType;

// Four kinds paired with each other and with themselves give 4 + 3 + 2 + 1 = 10 rows. A row
// without a fourth value has no banner.
constexpr std::array<SpecialPair, 10> Pairs{{
    {VerticalExploder, VerticalExploder, BothExploder},
    {VerticalExploder, HorizontalExploder, BothExploder},
    {HorizontalExploder, HorizontalExploder, BothExploder},
    {VerticalExploder, BothExploder, BothExploderWideV},
    {HorizontalExploder, BothExploder, BothExploderWideH},
    {VerticalExploder, Bomb, VerticalExploderWide, TextEffectType::MeowMeowMeow},
    {HorizontalExploder, Bomb, HorizontalExploderWide, TextEffectType::MeowMeowMeow},
    {BothExploder, BothExploder, SuperExploder},
    {BothExploder, Bomb, BothExploderWide, TextEffectType::HolyMeow},
    {Bomb, Bomb, SuperBomb, TextEffectType::MeowTastic},
}};

} // namespace

const SpecialPair* FindSpecialPair(ExtraMarkType a, ExtraMarkType b) {
    const auto found = std::ranges::find_if(Pairs, [=](const SpecialPair& pair) {
        return (pair.one == a && pair.other == b) || (pair.one == b && pair.other == a);
    });
    return found != Pairs.end() ? &*found : nullptr;
}

bool IsCombinable(ExtraMarkType kind) {
    // Relies on every combinable kind having a row with itself, so a new kind needs one too.
    return FindSpecialPair(kind, kind) != nullptr;
}

} // namespace purrlark

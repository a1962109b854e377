#pragma once

#include <string_view>
#include <vector>

#include "features/rewards/DailyReward.h"

namespace purrlark {

/// Reads a kit of rewards, written as codes with counts: "gf100+bb2". They are gf for goldfish; bb, bzl and bp for
/// bombs, Purrlark boosters and paws; fr for a fridge; il and rl for infinite and restored lives; and sc for one card
/// of the super cat with that number.
struct PromoExtensions {
    static constexpr int MostOfOneReward = DailyReward::MostCount;
    static constexpr int ExampleImageCount = 20;
    static constexpr int NoExampleImage = -1;

    /// A piece without a code is skipped. One whose number is no number, or out of range, throws a DataError.
    static std::vector<DailyReward> GetContentFromShortDescription(std::string_view text);
    static int GetExampleImageIndex(std::string_view text);
};

} // namespace purrlark

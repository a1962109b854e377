#pragma once

#include <array>
#include <utility>
#include <vector>

#include "data/types/SimpleMarkType.h"

namespace purrlark {

struct OrderPair;

/// The result of one removal pass: its points, and the food that it brings the cats.
class ScoreContainer {
public:
    int scorePoints = 0;
    /// Pieces taken, by SimpleMarkType.
    std::array<int, SimpleMarkTypeCount> MarksScores{};

    ScoreContainer() = default;
    ScoreContainer(int points, const std::vector<std::pair<SimpleMarkType, int>>& mealPairs);

    void Add(SimpleMarkType markType, int count, int points);
    void Append(const ScoreContainer& container);
    void MultiplyScore(float multiplier);

    /// One meal for each food taken, in the order of their types.
    std::vector<OrderPair> ToOrderPairs() const;
};

} // namespace purrlark

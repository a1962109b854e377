/*
 * Gathers points and piece counts for each food, merges such results, and turns the counts into
 * meals. Point sums saturate at the limits of int, while the counts are added plainly.
 */
#include "gameplay/score/ScoreContainer.h"

#include "data/types/SimpleMarkType.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "gameplay/bar/OrderPair.h"

namespace purrlark {

ScoreContainer::ScoreContainer(int points, const std::vector<std::pair<SimpleMarkType, int>>& mealPairs)
    : scorePoints(points) {
    // A type listed twice has its counts summed. The zero keeps the points exactly as the caller
    // gave them.
    for (const auto& [type, count] : mealPairs) {
        Add(type, count, 0);
    }
}

void ScoreContainer::Add(SimpleMarkType markType, int count, int points) {
    MarksScores.at(ToIndex(markType)) += count;
    scorePoints = SaturatingAdd(scorePoints, points);
}

void ScoreContainer::Append(const ScoreContainer& container) {
    std::ranges::transform(MarksScores, container.MarksScores, MarksScores.begin(), std::plus());
    scorePoints = SaturatingAdd(scorePoints, container.scorePoints);
}

void ScoreContainer::MultiplyScore(float multiplier) {
    // Only the points are scaled; the pieces taken stay as they are, so a multiplier brings the
    // cats no extra food.
    scorePoints = RoundToInt(static_cast<float>(scorePoints) * multiplier);
}

std::vector<OrderPair> ScoreContainer::ToOrderPairs() const {
    std::vector<OrderPair> meals;
    for (std::size_t type = 0; type < MarksScores.size(); ++type) {
        // Counts of 0, 3, 0, 2 give two meals, for the types 1 and 3.
        if (MarksScores[type] > 0) {
            meals.push_back({static_cast<SimpleMarkType>(type), MarksScores[type]});
        }
    }
    return meals;
}

} // namespace purrlark

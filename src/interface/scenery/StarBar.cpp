/*
 * Moves the bar's fill towards the share that the score has earned, a little with each draw.
 */
#include "interface/scenery/StarBar.h"

#include "board/level/Level.h"
#include "engine/core/Time.h"
#include "gameplay/score/ScoreManager.h"

namespace purrlark {

void StarBar::Draw(DrawList& list) {
    constexpr float Briskness = 9;
    const auto seconds = static_cast<float>(Time::RealNow() - std::exchange(lastDrawn, Time::RealNow()));
    // The decay depends on elapsed time, not on frame count: after 0.1 seconds about 41% of the
    // gap remains.
    fillAmount = Lerp(EarnedShare(), fillAmount, std::exp(-Briskness * seconds));
    Image::Draw(list);
}

float StarBar::EarnedShare() const {
    if (!Level::level) {
        return 0;
    }
    const auto score = static_cast<float>(scoreManager->GetScoreCount());
    float lastCost = 0;
    float lastPlace = 0;
    for (std::size_t star = 0; star < std::min(StarPlaces.size(), Level::level->starsCost.size()); ++star) {
        const auto cost = static_cast<float>(Level::level->starsCost[star]);
        if (score < cost) {
            // With costs of 100 and 200, a score of 150 lies halfway between 0.32 and 0.64, at
            // 0.48.
            return Lerp(lastPlace, StarPlaces[star], InverseLerp(lastCost, cost, score));
        }
        lastCost = cost;
        lastPlace = StarPlaces[star];
    }
    return score > 0 ? 1 : 0;
}

} // namespace purrlark

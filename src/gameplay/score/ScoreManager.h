#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "gameplay/score/ScoreContainer.h"

namespace purrlark {

class Object;
class ScoreRenderer;

/// A level's total score and its stars. Needs a ScoreRenderer on the same object.
class ScoreManager : public Component {
public:
    /// Shown in this order as the level's thresholds are reached, and never hidden again.
    std::vector<Ref<Object>> stars;

    int GetScoreCount() const { return totalScoreContainer.scorePoints; }

    /// Adds a pass to the total. A running multiplier changes the pass itself, so that those who read it next see
    /// the multiplied points.
    void UnfoldContainer(ScoreContainer& container);
    void UpdateStarsProgressBar();
    /// Leaves the stars as they are.
    void ResetScore() { totalScoreContainer = {}; }
    void UpdateVisitors(int numVisitors);

    void EnableMultiplyingScoreFor(float multiplier, int stepCount);
    /// Counts one settled move; false when that was the multiplier's last.
    bool DecrementStepCountForMultiply();

private:
    void Wake() override;

    ScoreContainer totalScoreContainer;
    Ref<ScoreRenderer> scoreRenderer;
    std::size_t nextStarIndex = 0;
    float scoreMultiplier = 1;
    int stepCountForMultilpy = 0;
};

} // namespace purrlark

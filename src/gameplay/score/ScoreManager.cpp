/*
 * Keeps a level's running total and turns it into stars. Each pass goes through UnfoldContainer,
 * which multiplies it if a multiplier is running, adds it to the total, shows the total and then
 * checks the stars. The multiplier runs from EnableMultiplyingScoreFor until
 * DecrementStepCountForMultiply has counted its steps down to zero.
 */
#include "gameplay/score/ScoreManager.h"

#include "board/level/Level.h"
#include "data/debug/DebugControlled.h"
#include "engine/scene/Object.h"
#include "gameplay/score/ScoreRenderer.h"

namespace purrlark {

void ScoreManager::Wake() {
    scoreRenderer = object().Get<ScoreRenderer>();
    for (const auto& star : stars) {
        star->SetActive(false);
    }
}

void ScoreManager::UnfoldContainer(ScoreContainer& container) {
    if (stepCountForMultilpy > 0) {
        container.MultiplyScore(scoreMultiplier);
    }
    totalScoreContainer.Append(container);
    // Only the display can freeze after the finish; the total and the stars still go on.
    if (!Level::isFinished || !DebugControlled::settings.stopUpdateScoreOnFinish) {
        scoreRenderer->UpdateScore(totalScoreContainer);
    }
    UpdateStarsProgressBar();
}

void ScoreManager::UpdateStarsProgressBar() {
    const auto& starsCost = Level::level->starsCost;
    // One pass may cross several thresholds: with costs of 100, 200 and 300, a score of 250 lights
    // two stars. The level needs a cost for each star, because at() throws past the end.
    while (nextStarIndex < stars.size() && GetScoreCount() >= starsCost.at(nextStarIndex)) {
        stars[nextStarIndex++]->SetActive(true);
    }
}

void ScoreManager::UpdateVisitors(int numVisitors) {
    scoreRenderer->UpdateVisitors(numVisitors);
}

void ScoreManager::EnableMultiplyingScoreFor(float multiplier, int stepCount) {
    scoreMultiplier = multiplier;
    stepCountForMultilpy = stepCount;
}

bool ScoreManager::DecrementStepCountForMultiply() {
    if (--stepCountForMultilpy == 0) {
        scoreMultiplier = 1;
    }
    return stepCountForMultilpy != 0;
}

} // namespace purrlark

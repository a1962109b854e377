/*
 * Writes the level's numbers into whichever texts are assigned, and pulses or hides the views that
 * go with them. StepManager and ScoreManager call it whenever their values change.
 */
#include "gameplay/score/ScoreRenderer.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "gameplay/score/ScoreContainer.h"

namespace purrlark {
namespace {

void Show(Text* text, int number) {
    if (text != nullptr) {
        text->text = std::to_string(number);
    }
}

} // namespace

void ScoreRenderer::Start() {
    if (PointsText) {
        PointsText->object().SetActive(true);
    }
    if (StepsText) {
        // StepManager::GetStepsPosition hands this out, so it holds the text's place only after
        // Start, and later moves of the text are not followed.
        StepsTextPosition = StepsText->object().Position();
    }
}

void ScoreRenderer::UpdateScore(const ScoreContainer& container) {
    Show(PointsText, container.scorePoints);
}

void ScoreRenderer::UpdateSteps(int numSteps) {
    Show(StepsText, numSteps);
    // Only an update that lands exactly on 10 or 5 pulses, also when added moves bring the number
    // up to it.
    if (isNeedToPulseStepCounter(numSteps)) {
        PulseStepCounter();
    }
}

void ScoreRenderer::UpdateVisitors(int numVisitors) {
    Show(VisitorsText, numVisitors);
    // The sign is only ever hidden here; a later rise in the number does not bring it back.
    if (VisitorsSign && numVisitors == 0) {
        VisitorsSign->SetActive(false);
    }
}

void ScoreRenderer::PulseStepCounter() {
    if (StepsTextAnimator) {
        StepsTextAnimator->SetTrigger("Pulse");
    }
}

void ScoreRenderer::HideStepCounter() {
    if (StepsCounterObject) {
        StepsCounterObject->SetActive(false);
    }
}

} // namespace purrlark

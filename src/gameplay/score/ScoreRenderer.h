#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace purrlark {

class Animator;
class Object;
class ScoreContainer;
class Text;

/// Shows a level's points, its moves left and the cats still to come. Any of its views may be left out.
class ScoreRenderer : public Component {
public:
    Ref<Text> PointsText;
    Ref<Text> StepsText;
    Ref<Object> StepsCounterObject;
    Ref<Text> VisitorsText;
    /// Goes away once nobody is waiting for a seat.
    Ref<Object> VisitorsSign;
    /// Has the trigger "Pulse".
    Ref<Animator> StepsTextAnimator;
    /// Where flying timers go; taken at the start.
    Vec2 StepsTextPosition;

    void UpdateScore(const ScoreContainer& container);
    void UpdateSteps(int numSteps);
    void UpdateVisitors(int numVisitors);
    void PulseStepCounter();
    void HideStepCounter();

    static bool isNeedToPulseStepCounter(int numSteps) { return numSteps == 10 || numSteps == 5; }

private:
    void Start() override;
};

} // namespace purrlark

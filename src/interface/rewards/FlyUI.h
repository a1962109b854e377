#pragma once

#include "interface/rewards/RewardVisualizationSystem.h"

namespace purrlark {

/// Frees a reward item that is moved by its own animation, once that has had its time.
class FlyUI : public Component {
public:
    explicit FlyUI(float realSeconds) : animationTime(realSeconds) {}

    float animationTime;

private:
    void OnEnable() override { StartRoutine(Fly()); }

    Routine Fly() {
        co_await RealSeconds(animationTime);
        object().SetActive(false);
        RewardVisualizationSystem::instance->DecrementCounter();
    }
};

} // namespace purrlark

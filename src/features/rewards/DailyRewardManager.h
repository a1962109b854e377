#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

/// The controller of the daily reward's scene. While it is there, a video watched to its end takes today's reward
/// twice over.
class DailyRewardManager : public Component {
public:
    void GetReward();

private:
    void Start() override;
};

/// Shows one object while today's reward waits, and another once it has been taken. Either may be empty.
class DailyRewardIndicator : public Component {
public:
    Ref<Object> waitingView;
    Ref<Object> takenView;

private:
    void Start() override;

    void Refresh();
};

} // namespace purrlark

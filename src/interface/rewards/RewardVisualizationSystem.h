#pragma once

#include <vector>

#include "engine/scene/Singleton.h"
#include "features/rewards/DailyReward.h"

namespace purrlark {

// TODO: only the interface so far.
class RewardVisualizationSystem : public Singleton<RewardVisualizationSystem> {
public:
    void Send(const DailyReward&, int /*awardCount*/) {}
    void Send(const std::vector<DailyReward>&, int /*awardCount*/) {}

private:
    void Wake() override { ClaimPersistent(); }
};

} // namespace purrlark

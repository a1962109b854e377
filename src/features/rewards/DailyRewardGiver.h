#pragma once

#include "engine/scene/Component.h"
#include "features/rewards/DailyReward.h"

namespace purrlark {

// TODO: only the interface so far.
class DailyRewardGiver : public Component {
public:
    static void GiveReward(const DailyReward&, bool /*visualize*/) {}
};

} // namespace purrlark

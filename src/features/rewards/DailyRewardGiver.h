#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "features/rewards/DailyReward.h"

namespace purrlark {

/// The only code that pays a reward out. The component only pays a daily reward that is still waiting as it starts.
class DailyRewardGiver : public Component {
public:
    /// Goes to the next fridge that is given, to be run when the player takes its contents.
    static inline std::function<void()> onNextFridgeTakeAction;

    /// A fridge only opens, and only one whatever the count: its panel pays. `visualize` asks for flying pictures.
    static void GiveReward(const DailyReward& reward, bool visualize);
    /// Pays them all, and then flies their pictures as one batch.
    static void GiveRewards(const std::vector<DailyReward>& rewards, bool visualize);

    /// Pays the daily reward that has been taken, if one is waiting.
    static void RecheckForPossibility();

private:
    void Start() override { RecheckForPossibility(); }
};

} // namespace purrlark

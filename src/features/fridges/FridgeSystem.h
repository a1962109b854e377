#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Singleton.h"
#include "features/fridges/Fridge.h"
#include "features/fridges/FridgeSettings.h"

namespace purrlark {

class FridgeRewardPanel;

/// Fills fridges and shows them, one at a time. It is persistent and so is its panel, so one can open in any scene.
/// A fridge is saved until it has been taken: one left behind by quitting opens again on the map.
class FridgeSystem : public Singleton<FridgeSystem> {
public:
    FridgeSettings settings;
    Ref<FridgeRewardPanel> rewardPanel;

    Fridge GetFridge() const;
    /// The action may be empty, and does not outlast the run.
    void FridgeAnimationAndRewardPanel(std::vector<DailyReward> rewards, std::function<void()> onTakeAction);

private:
    struct Untaken {
        std::vector<DailyReward> rewards;
        std::function<void()> onTakeAction;

        /// A reward that cannot be read, or whose kind cannot, costs only itself.
        void Fields(Archive& archive);
    };

    struct Queue {
        std::vector<Untaken> fridges;

        /// A fridge that cannot be read, or holds nothing that can, costs only itself.
        void Fields(Archive& archive);
    };

    void Wake() override;

    void ShowUntaken();
    Routine ShowInTurn();
    void OnTaken();

    Queue untaken;
    RoutineHandle showing;
};

} // namespace purrlark

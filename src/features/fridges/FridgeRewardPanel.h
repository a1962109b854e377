#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Object.h"
#include "features/rewards/DailyReward.h"

namespace purrlark {

/// Opens a fridge, lays out what was in it, and pays that when it is taken. It runs in real time, since the shop of a
/// paused level sells fridges too.
class FridgeRewardPanel : public Component {
public:
    static constexpr int SlotCount = 6;
    /// How long the fridge is seen before its contents take its place.
    static constexpr float OpeningSeconds = 1.92f;
    /// How long the goods take to settle on the shelves. Only then does the take button come.
    static constexpr float SettlingSeconds = 1.1f;

    /// Has a FridgeRewardImage.
    Template rewardImagePrefab;
    Ref<Object> placeForRewards;
    Ref<Object> fridge;
    /// The shelves, which hold the place for rewards.
    Ref<Object> contents;
    Ref<Object> takeButton;

    void Initialize(std::vector<DailyReward> rewards, std::function<void()> onTake);
    /// Runs the action and pays, once for each fridge. It leaves the panel open.
    void OnTakeButton();

private:
    Routine Open(std::vector<DailyReward> rewards);

    /// Empty until the contents are shown, and once they are taken.
    std::optional<std::vector<DailyReward>> currentRewards;
    std::function<void()> onTakeAction;
};

} // namespace purrlark

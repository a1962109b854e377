#pragma once

#include <optional>
#include <vector>

#include "board/ObjectsPool.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Singleton.h"
#include "features/rewards/DailyReward.h"

namespace purrlark {

/// Flies pictures of rewards to their counters, in real time and across changes of scene. It only shows: the reward
/// has been given already. What would exceed the most items allowed in the air is not shown at all.
class RewardVisualizationSystem : public Singleton<RewardVisualizationSystem> {
public:
    /// Has a RewardObject.
    Template rewardPrefab;
    /// Goldfish and lives fly up, boosters down.
    Ref<Object> upPoint;
    Ref<Object> downPoint;

    void Send(const DailyReward& reward, int awardCount) { Send(std::vector{reward}, awardCount); }
    void Send(const std::vector<DailyReward>& rewards, int awardCount);
    /// An empty entry stands for `awardCount` goldfish, and ends the list.
    void Send(std::vector<std::optional<DailyReward>> rewards, int awardCount);

    static Sprite GetSpriteForReward(VisualRewardType type);
    static Sprite GetFridgeSprite();

    int FlyingCount() const { return counter; }
    /// For an item that has landed.
    void DecrementCounter();

private:
    void Wake() override { ClaimPersistent(); }
    void Start() override;

    Routine SendAll(std::vector<std::optional<DailyReward>> rewards, int awardCount);
    Routine SendUnit(DailyReward reward);
    void GenerateNewFlyingReward(Sprite sprite, Object& aim);
    void GenerateNewFlyingCard(SuperCatType type);
    bool IsFull() const { return counter >= maximumFlyingRewardCount; }

    int maximumFlyingRewardCount = 0;
    float flyingRewardPositionDeviation = 0;
    float flyingRewardAwaitTimeBeforeFly = 0;
    std::optional<ObjectsPool> rewardPool;
    int counter = 0;
};

} // namespace purrlark

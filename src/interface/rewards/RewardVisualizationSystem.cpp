/*
 * Turns a list of rewards into pictures sent out one after another, with a cap on how many are in
 * the air. The Send overloads end in the SendAll routine, which calls SendUnit for each unit of a
 * reward, and that launches a pooled item or a card. Both kinds share one counter: launching
 * raises it, and the landed item must lower it through DecrementCounter, or its place stays taken.
 */
#include "interface/rewards/RewardVisualizationSystem.h"

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "features/supercats/SuperCatSystem.h"
#include "interface/rewards/RewardObject.h"
#include "interface/rewards/SuperCatCardFlyingObject.h"

namespace purrlark {
namespace {

constexpr RealSeconds BetweenItems{0.05f};

/// What flies for one unit of a reward, in order.
std::vector<VisualRewardType> ItemsOf(const DailyReward& reward) {
    using enum VisualRewardType;
    // Rewards other than boosters are sent to the default branch, whatever their bonusType holds.
    switch (reward.rewardType == RewardType::Bonus ? reward.bonusType : BonusRewardType::None) {
    case BonusRewardType::BombPaw: return {Bomb, Paw};
    case BonusRewardType::BombLark: return {Bomb, Purrlark};
    case BonusRewardType::All: return {Bomb, Purrlark, Paw};
    case BonusRewardType::PawLark: return {Paw, Purrlark};
    default: return {reward.GetVisualType()};
    }
}

} // namespace

void RewardVisualizationSystem::Start() {
    const CommonSettings& tuning = DataManager::instance->commonSettings;
    // A negative setting becomes 0, with which nothing flies.
    maximumFlyingRewardCount = std::max(tuning.maximumFlyingRewardCount, 0);
    flyingRewardPositionDeviation = tuning.flyingRewardPositionDeviation;
    flyingRewardAwaitTimeBeforeFly = tuning.flyingRewardAwaitTimeBeforeFly;
    rewardPool.emplace(rewardPrefab, maximumFlyingRewardCount, false, &object(), "rewardObject");
}

void RewardVisualizationSystem::Send(const std::vector<DailyReward>& rewards, int awardCount) {
    Send(std::vector<std::optional<DailyReward>>(rewards.begin(), rewards.end()), awardCount);
}

void RewardVisualizationSystem::Send(std::vector<std::optional<DailyReward>> rewards, int awardCount) {
    // The list is moved into the routine, which keeps running after this call has returned.
    StartRoutine(SendAll(std::move(rewards), awardCount));
}

Sprite RewardVisualizationSystem::GetSpriteForReward(VisualRewardType type) {
    switch (type) {
    case VisualRewardType::GoldFish: return Sprite("icons/goldfish");
    case VisualRewardType::Bomb: return Sprite("icons/bomb");
    case VisualRewardType::Purrlark: return Sprite("icons/purrlark");
    case VisualRewardType::Paw: return Sprite("icons/paw");
    case VisualRewardType::SuperCatCard: return Sprite("icons/card");
    case VisualRewardType::InfiniteLifes: return Sprite("icons/heart_infinite");
    case VisualRewardType::LifesRestore: return Sprite("icons/heart");
    default: return {};
    }
}

Sprite RewardVisualizationSystem::GetFridgeSprite() {
    return Sprite("icons/fridge");
}

void RewardVisualizationSystem::DecrementCounter() {
    if (--counter < 0) {
        Log::Error("Счетчик количества активных летящих наград меньше нуля!");
    }
}

Routine RewardVisualizationSystem::SendAll(std::vector<std::optional<DailyReward>> rewards, int awardCount) {
    for (const auto& entry : rewards) {
        const DailyReward reward = entry.value_or(DailyReward(awardCount, RewardType::Goldfish));
        // A reward of 100 with a maximum of 10 sends at most 10 units. A unit can be several
        // items: two units of All make six.
        for (int unit = 0; unit < std::min(reward.count, maximumFlyingRewardCount); ++unit) {
            // A full sky ends the whole list, not just this reward; the rest is dropped rather
            // than queued.
            if (IsFull()) {
                co_return;
            }
            co_await SendUnit(reward);
        }
        if (!entry) {
            co_return;
        }
    }
}

Routine RewardVisualizationSystem::SendUnit(DailyReward reward) {
    for (const VisualRewardType item : ItemsOf(reward)) {
        if (item == VisualRewardType::SuperCatCard) {
            GenerateNewFlyingCard(reward.superCatType);
        } else if (item != VisualRewardType::None) {
            const bool isBooster = reward.rewardType == RewardType::Bonus;
            GenerateNewFlyingReward(GetSpriteForReward(item), isBooster ? *downPoint : *upPoint);
        }
        // The pause follows each item, even one that launched nothing, so combined boosters leave
        // one by one.
        co_await BetweenItems;
    }
}

void RewardVisualizationSystem::GenerateNewFlyingReward(Sprite sprite, Object& aim) {
    // Checked again for each item, since a combined unit can fill the last place midway: with 9 of
    // 10 in the air and none landing, only the bomb of All is shown.
    if (Object* item = IsFull() ? nullptr : rewardPool->GetObject(false)) {
        // Counted only once the pool has given an item, and before Send activates it, as its
        // flight will lower the counter again.
        ++counter;
        item->Get<RewardObject>()->Send(sprite, aim, flyingRewardAwaitTimeBeforeFly, flyingRewardPositionDeviation);
    }
}

void RewardVisualizationSystem::GenerateNewFlyingCard(SuperCatType type) {
    if (Object* card = IsFull() ? nullptr : SuperCatSystem::instance->GetFlyingCard()) {
        // Cards come from another pool but count towards the same maximum.
        ++counter;
        card->Get<SuperCatCardFlyingObject>()->Send(type, flyingRewardPositionDeviation);
    }
}

} // namespace purrlark

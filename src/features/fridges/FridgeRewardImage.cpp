/*
 * Fills one slot with either a cat card or the reward's sprite, and writes the count under both.
 */
#include "features/fridges/FridgeRewardImage.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/supercats/SuperCatCardObject.h"
#include "interface/rewards/RewardVisualizationSystem.h"

namespace purrlark {

void FridgeRewardImage::Initialize(const DailyReward& reward, int count) {
    if (reward.rewardType == RewardType::SuperCatCard) {
        superCatCardObject->object().SetActive(true);
        superCatCardObject->Initialize(reward.superCatType, false, {});
    } else {
        // Only this branch touches the picture; a slot with a card leaves its image as it was.
        image->sprite = RewardVisualizationSystem::GetSpriteForReward(reward.GetVisualType());
        image->color = Color{};
    }
    textCount->text = std::to_string(count);
}

} // namespace purrlark

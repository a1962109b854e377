/*
 * Fills the picture and the text from one DailyReward, writing the count with a leading X, so that
 * 3 reads X3.
 */
#include "interface/counters/ImageCountElement.h"

#include <fmt/core.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/rewards/DailyReward.h"
#include "interface/rewards/RewardVisualizationSystem.h"

namespace purrlark {

void ImageCountElement::Initialize(const DailyReward& inputReward) {
    using Pictures = RewardVisualizationSystem;
    // Fridge rewards have a sprite getter of their own; the others are looked up by their visual
    // type.
    image->sprite = inputReward.rewardType == RewardType::Fridge
                        ? Pictures::GetFridgeSprite()
                        : Pictures::GetSpriteForReward(inputReward.GetVisualType());
    countText->text = fmt::format("X{}", inputReward.count);
}

} // namespace purrlark

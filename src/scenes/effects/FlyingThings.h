#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

class RewardVisualizationSystem;

/// Pooled templates: a meal on its way to a cat, a reward on its way to a counter, and a super cat's card.
void BuildFlyingMeal(Object& meal);
void BuildFlyingReward(Object& reward);
/// For a pool in the world, not under a canvas. `buildCard` makes a SuperCatCardObject of 300 x 400 design pixels.
void BuildFlyingCard(Object& item, const Template& buildCard);

/// Gives the system its template and its aims.
void SetUpFlyingRewards(RewardVisualizationSystem& system);

} // namespace purrlark

#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

/// The table's far edge, behind which the cats sit, in design pixels above the middle of the screen.
inline constexpr float BarTableTop = 368;
inline constexpr int BarTableOrder = 60;
inline constexpr int OrderBubbleOrder = 90;

// A cat's object stands on that edge.
void BuildVisitor(Object& cat);
void BuildBoss(Object& cat);
void BuildBirthdayGroup(Object& group);

void BuildPlate(Object& object);

} // namespace purrlark

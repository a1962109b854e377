#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

class FridgeSystem;
struct MapHud;

/// Gives it its settings, and a panel that lasts as long as it does.
void SetUpFridges(FridgeSystem& system);

/// The scene "DailyReward".
void BuildDailyRewardScene();
/// The map's way to that scene. Returns the panel that reminds the player of it.
Object& AddDailyRewardEntry(const MapHud& hud);

} // namespace purrlark

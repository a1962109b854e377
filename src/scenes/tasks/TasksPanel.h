#pragma once

namespace purrlark {

struct MapHud;

/// The button "DailyTasks" with its dot, the panel that it opens, and the observer.
void AddDailyTasks(const MapHud& hud);

} // namespace purrlark

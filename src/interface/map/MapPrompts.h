#pragma once

#include "engine/scene/Routine.h"

namespace purrlark {

/// For whatever may open a panel on the map by itself, and so cover a tutor cat, or what a lesson asks the player
/// to press. It first lets the map make its opening moves, which start the lessons.
Routine WaitForLessonsToEnd();
/// The same, and for every panel to close, so that prompts come one at a time.
Routine WaitForClearMap();

} // namespace purrlark

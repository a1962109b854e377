#pragma once

#include <map>

#include "engine/scene/Object.h"
#include "features/tasks/DailyTask.h"

namespace purrlark {

inline constexpr Vec2 TaskRowSize{880, 300};

/// A row's button is named "Take" and its kind: "TakeCatTap".
std::map<DailyTaskKind, Template> TaskRowTemplates();
/// Takes up the room of the rows that are missing.
void BuildNoTaskRow(Object& root);

} // namespace purrlark

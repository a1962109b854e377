#pragma once

#include "features/tasks/DailyTaskSettings.h"

namespace purrlark {

/// The designers' values, with the templates of the cats, the hidden objects and the butterfly.
DailyTaskSettings MakeDailyTaskSettings();

} // namespace purrlark

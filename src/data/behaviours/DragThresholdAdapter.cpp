/*
 * Scales the shared drag threshold by screen density without ever lowering it: by default 10
 * becomes 20 at 320 dpi and stays 10 at 120.
 */
#include "data/behaviours/DragThresholdAdapter.h"

#include "engine/render/Screen.h"
#include "engine/ui/TouchRouter.h"

namespace purrlark {

void DragThresholdAdapter::Start() {
    int& threshold = TouchRouter::dragThreshold;
    threshold = std::max(threshold, ToInt(Screen::dpi * static_cast<float>(threshold) / standartDPI));
}

} // namespace purrlark

#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

class DailyTasksPanel;

/// Lives on the map. Opens the panel when a reward is waiting, and the moment that a task is completed there.
class DailyTaskObserver : public Component {
public:
    Ref<DailyTasksPanel> dailyTasksPanel;

private:
    void Start() override;
    void OnDestroy() override;

    Routine ReplaceObjectsAtMidnight();
};

} // namespace purrlark

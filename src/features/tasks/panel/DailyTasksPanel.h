#pragma once

#include <map>

#include "engine/scene/Object.h"
#include "features/tasks/DailyTask.h"

namespace purrlark {

class Button;
class ImageCountElement;
class NotificationPointsManager;

/// Lists the day's tasks as they stand when it opens, and pays the big prize.
class DailyTasksPanel : public Component {
public:
    /// Each carries a DailyTaskElementPrefab.
    std::map<DailyTaskKind, Template> taskPrefabs;
    /// Follows the rows of a set that is not full.
    Template noTaskPrefab;
    Ref<Object> placeToTask;
    Ref<Object> bigPrizePanel;
    Ref<ImageCountElement> prizeElement;
    Ref<Button> bigPrizeButton;
    Ref<NotificationPointsManager> notificationPointsManager;

    /// Opens it a moment later, or after the lesson that has the screen.
    void EnablePanel();
    void CreateTaskPrefabs();

private:
    void OnEnable() override;
    void OnDisable() override;

    static Routine EnablePanelAdjourned(Ref<DailyTasksPanel> panel);
    void DestroyAllChildsOfTaskPlace();
    void InitializeBigPrizePanel();
    void TakeBigPrize(const DailyReward& prize);
};

} // namespace purrlark

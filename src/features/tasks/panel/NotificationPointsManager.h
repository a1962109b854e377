#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace purrlark {

/// The dots on the map that tell of a new task or a waiting reward. It looks once, as the map is built.
class NotificationPointsManager : public Component {
public:
    std::vector<Ref<Object>> notificationPoints;

    void CheckNotificationPointsNeed();
    void ShowNotificationPoints() { SetShown(true); }
    void HideNotificationPoints() { SetShown(false); }

private:
    void Wake() override { CheckNotificationPointsNeed(); }

    void SetShown(bool isShown);
};

} // namespace purrlark

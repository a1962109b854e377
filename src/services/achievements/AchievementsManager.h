#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

/// What buttons do with achievements.
class AchievementsManager : public Component {
public:
    void RegisterCloudTap();
    /// Opens the list of achievements, in any scene.
    void OpenPlayServicesUI();
};

} // namespace purrlark

#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

enum class SceneNameForSpecialEvent { None, DailyReward, SuperCatCatalog };

/// Tells the analytics and the crash log which scene has started.
class SetScreenName : public Component {
public:
    SceneNameForSpecialEvent sendSpecialEventMode = SceneNameForSpecialEvent::None;

private:
    void Start() override;
};

} // namespace purrlark

#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

class HideableButton;

/// Greys a button as it starts if its feature is still closed. It never opens the button again.
class HideButtonScript : public Component {
public:
    enum class HideButtonMode {
        Open,
        Closed,
        OpenIfSuperCatsAreOpened,
        OpenIfPawIsOpened,
        OpenIfFirstAttemptDailyTasksAreOpened,
        OpenIfFridgeAreOpened,
        OpenIfBombIsOpened,
        OpenIfClewIsOpened,
    };

    Ref<HideableButton> thisHideableButton;
    HideButtonMode mode = HideButtonMode::Open;

private:
    void Start() override;

    bool IsOpen() const;
};

} // namespace purrlark

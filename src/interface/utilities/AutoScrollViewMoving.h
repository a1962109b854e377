#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

class ScrollView;

/// Scrolls the view on its object down and up again for as long as it is active.
class AutoScrollViewMoving : public Component {
public:
    /// Whole ways a second of game time.
    float speed = 0.1f;
    /// How long it stands still at either end before it turns, so that the first lines can be read before they go.
    float restSeconds = 0;

    void SetActiveAutoScroll(bool value);

private:
    void Wake() override;
    void OnEnable() override;

    Routine Scroll();

    Ref<ScrollView> scrollRect;
};

} // namespace purrlark

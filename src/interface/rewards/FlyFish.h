#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

class Text;

/// Flies its reward item to a counter, in real time, whenever the item is activated; then frees it.
class FlyFish : public Component {
public:
    /// Read once, on activation.
    Ref<Object> aimTransform;
    /// Optional: a goldfish counter that is held back by `award` until the item lands.
    Ref<Text> counterText;
    /// Before it sets off.
    float waitTime = 0;

    void Send(Vec2 startPosition, int awardCount);

private:
    void OnEnable() override { StartRoutine(Fly()); }

    Routine Fly();
    void ShowBalanceLess(int amount);

    int award = 1;
};

} // namespace purrlark

#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

class Text;

/// The cat that leans in from the map's edge with the count of the cat-tap task. Its object's animator has the clips
/// "Appear" and "Disappear".
class LeftCat : public Component {
public:
    Ref<Text> progressText;
    /// Seconds after the last count.
    int timeToWaitBeforeDisappear = 3;

    /// Nothing unless that task is among today's.
    void Play();

private:
    Routine HideLater();

    int timerToDisappear = 0;
    bool isWaiting = false;
};

} // namespace purrlark

#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

/// On a dense screen a finger must travel more pixels before its touch becomes a drag. One is enough for a whole run.
class DragThresholdAdapter : public Component {
public:
    float standartDPI = 160;

private:
    void Start() override;
};

} // namespace purrlark

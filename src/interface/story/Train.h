#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

/// Lets something pass again and again, with a random pause in between.
class Train : public Component {
public:
    float animationLength = 0;
    float randomAddTimeMin = 0;
    float randomAddTimeMax = 0;
    /// A sibling, whose animation makes one pass each time it is activated.
    Ref<Object> train;

private:
    void Start() override { StartRoutine(Run()); }

    Routine Run();
};

} // namespace purrlark

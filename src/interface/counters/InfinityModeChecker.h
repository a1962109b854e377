#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

class Text;

/// Whenever it becomes active, shows `infText` in place of its object's own text if lives are infinite.
class InfinityModeChecker : public Component {
public:
    Ref<Text> infText;

private:
    void OnEnable() override;
};

} // namespace purrlark

#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

/// Shows the current super cat, or its ability, on its object's picture.
class AutoSetCurrentSuperCatSprite : public Component {
public:
    bool abilSprite = false;

private:
    void Wake() override;
};

} // namespace purrlark

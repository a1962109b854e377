#pragma once

#include <string>

#include "data/types/BonusType.h"
#include "engine/scene/Component.h"

namespace purrlark {

/// Hands out boosters when its scene starts.
class GiveBonus : public Component {
public:
    BonusType type = BonusType::None;
    int count = 0;
    bool onlyFirstTime = false;
    /// The preference that records a first-time gift.
    std::string playerPrefsParamName;

private:
    void Start() override;
};

} // namespace purrlark

#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "features/supercats/SuperCatType.h"

namespace purrlark {

class LocalizedText;
class SuperCatCardObject;

/// Explains super cats as the first two arrive.
class SuperCatOpenTutorialPanel : public Component {
public:
    Ref<LocalizedText> text;
    Ref<SuperCatCardObject> card;
    std::string frankTextLocID;
    std::string williamTextLocID;

    /// Any other cat leaves the text as it was.
    void Initialize(SuperCatType type);
};

} // namespace purrlark

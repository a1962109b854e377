#pragma once

#include "engine/scene/Ref.h"
#include "features/supercats/SuperCatType.h"

namespace purrlark {

class Image;
class LocalizedText;
class Text;

/// What every screen tells of a cat's ability: its picture, what it does and how many pieces charge it.
struct AbilityView {
    Ref<Image> abilityImage;
    Ref<LocalizedText> abilityDescriptionText;
    Ref<Text> abilityCostText;

    void Show(SuperCatType type) const;
};

} // namespace purrlark

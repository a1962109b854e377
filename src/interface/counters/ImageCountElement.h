#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

class Image;
class Text;
struct DailyReward;

/// Shows one reward as its picture and its count.
class ImageCountElement : public Component {
public:
    Ref<Image> image;
    Ref<Text> countText;

    void Initialize(const DailyReward& inputReward);
};

} // namespace purrlark

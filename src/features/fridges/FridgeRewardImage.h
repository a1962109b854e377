#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

class Image;
class SuperCatCardObject;
class Text;
struct DailyReward;

/// One place on a fridge's shelf. It is empty until it is initialised.
class FridgeRewardImage : public Component {
public:
    Ref<Image> image;
    Ref<Text> textCount;
    Ref<SuperCatCardObject> superCatCardObject;

    void Initialize(const DailyReward& reward, int count);
};

} // namespace purrlark

#pragma once

#include "data/types/City.h"
#include "engine/scene/Component.h"

namespace purrlark {

class Animator;
class Button;
class Image;

/// One city in the strip: locked until it is open, and enlarged while it is the current one.
class CityButton : public Component {
public:
    City indexCity = City::Village;
    Ref<Image> blockImage;
    Ref<Button> selfButton;
    Ref<Animator> animator;

private:
    void OnEnable() override;
};

} // namespace purrlark

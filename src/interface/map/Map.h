#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

class Image;

/// Shows the picture of the current city.
class Map : public Component {
public:
    Ref<Image> mapImage;

private:
    void Wake() override;
};

} // namespace purrlark

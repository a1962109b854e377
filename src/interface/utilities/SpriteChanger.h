#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace purrlark {

class Image;

/// Shows one of a list of sprites in an image.
class SpriteChanger : public Component {
public:
    Ref<Image> imageToChange;
    std::vector<Sprite> sprites;
    bool autoSetOnStart = false;
    int startIndex = 0;

    void ChangeSprite(int index);
    int CurrentIndex() const { return currentIndex; }

private:
    void Start() override;

    int currentIndex = 0;
};

} // namespace purrlark

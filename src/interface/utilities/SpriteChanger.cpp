/*
 * Swaps an image's sprite by index; an index out of range throws before either image or index
 * changes.
 */
#include "interface/utilities/SpriteChanger.h"

#include "engine/ui/Image.h"

namespace purrlark {

void SpriteChanger::Start() {
    if (autoSetOnStart) {
        ChangeSprite(startIndex);
    }
}

void SpriteChanger::ChangeSprite(int index) {
    imageToChange->sprite = sprites.at(index);
    currentIndex = index;
}

} // namespace purrlark

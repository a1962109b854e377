#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace purrlark {

class SpriteRenderer;

/// Shows the picture of the player's language when it wakes.
class LocalizedGraphic : public Component {
public:
    /// By language index.
    std::vector<Sprite> graphics;
    /// The one on the same object, unless set.
    Ref<SpriteRenderer> image;

    /// Shows the English one while there is no manager.
    void ResetValue();
    /// The language index; -1 while there is no manager.
    static int GetValue();

private:
    void Wake() override { ResetValue(); }
};

} // namespace purrlark

#pragma once

#include "engine/render/Renderer.h"

namespace purrlark {

/// A sprite with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(Sprite picture = {}, int sortingOrder = 0) : sprite(picture) { order = sortingOrder; }

    Sprite sprite;
    /// In design pixels, in place of the sprite's own. A sprite with borders is then nine-sliced.
    std::optional<Vec2> size;
    bool flipX = false;
    bool flipY = false;

    void Draw(DrawList& list) override;
    void RememberLook() override;
    bool LooksAsRemembered() override;

private:
    struct Look {
        Sprite sprite;
        std::optional<Vec2> size;
        bool flipX = false;
        bool flipY = false;

        bool operator==(const Look&) const = default;
    };

    Look remembered;
};

} // namespace purrlark

#pragma once

#include "engine/render/SpriteRenderer.h"

namespace purrlark {

/// A sprite that fills its object's UiRect, nine-sliced when it has borders. Without a rectangle it is drawn as any
/// sprite is. It takes no touches: for that, add a TouchTarget.
class Image : public SpriteRenderer {
public:
    /// From the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    /// Stretched over the rectangle, or repeated at the sprite's own size.
    enum class Type { Simple, Tiled };

    explicit Image(Sprite picture = {}) : SpriteRenderer(picture) {}

    Type type = Type::Simple;

    /// Fits a simple sprite without borders inside the rectangle instead of stretching it.
    bool preservesAspect = true;
    float borderScale = 1;

    /// The share that is shown. A sliced sprite gets shorter and keeps its ends; any other is cut off.
    float fillAmount = 1;
    Fill fill = Fill::Horizontal;

    void Draw(DrawList& list) override;
    void RememberLook() override;
    bool LooksAsRemembered() override;

private:
    struct Look {
        Sprite sprite;
        Rect area;
        bool flipX = false;
        bool flipY = false;
        Type type = Type::Simple;
        float borderScale = 1;
        float fillAmount = 1;
        Fill fill = Fill::Horizontal;

        bool operator==(const Look&) const = default;
    };

    /// Without a sprite, or with nothing of it filled, it draws nothing whatever the rest.
    Look LookNow() const {
        return !sprite || !(fillAmount > 0) ? Look{}
                                            : Look{sprite, Area(), flipX, flipY, type, borderScale, fillAmount, fill};
    }

    bool IsSliced() const { return sprite.Borders() != Border{}; }
    Rect Area() const;
    void DrawSector(DrawList& list, const Rect& area) const;

    Look remembered;
};

} // namespace purrlark

#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace purrlark {

/// Enlarges something once, as it starts, on a screen that is taller than the design's.
class AspectScaler : public Component {
public:
    /// Height over width. A screen of exactly this shape is left alone.
    float changingAspectRatio = 1.9f;
    float scaleMultiplier = 1;

protected:
    /// 1 on any other screen.
    float Multiplier() const;
};

/// Scales its object.
class AspectScaleChanger : public AspectScaler {
private:
    void Start() override;

    Vec2 normalScale;
};

/// Scales the cells and the spacing of the GridLayout on its object.
class GridLayoutGroupAspectScaler : public AspectScaler {
private:
    void Start() override;
};

} // namespace purrlark

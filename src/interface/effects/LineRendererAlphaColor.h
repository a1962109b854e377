#pragma once

#include "engine/render/LineRenderer.h"
#include "engine/scene/Object.h"

namespace purrlark {

/// Lets one number fade the line on its object.
class LineRendererAlphaColor : public Component {
public:
    float alphaValue = 0;

private:
    void Wake() override { line = object().Get<LineRenderer>(); }

    void Update() override {
        if (std::exchange(appliedAlpha, alphaValue) != alphaValue) {
            line->style.startColor.a = line->style.endColor.a = Clamp01(alphaValue);
        }
    }

    Ref<LineRenderer> line;
    float appliedAlpha = 0;
};

} // namespace purrlark

#pragma once

#include "engine/render/TrailRenderer.h"
#include "engine/scene/Object.h"

namespace purrlark {

/// Keeps a pooled object from drawing a trail from where it was last used.
class TrailClear : public Component {
private:
    void Wake() override { trail = object().Get<TrailRenderer>(); }
    void OnDisable() override { trail->Clear(); }

    Ref<TrailRenderer> trail;
};

} // namespace purrlark

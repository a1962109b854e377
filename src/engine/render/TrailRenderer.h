#pragma once

#include "engine/render/LineRenderer.h"
#include "engine/render/MotionHistory.h"

namespace purrlark {

/// A band that starts at its object and ends where the object was a moment ago.
class TrailRenderer : public Renderer {
public:
    LineStyle style;
    /// In game time.
    float seconds = 0.25f;

    /// Call it after putting the object somewhere that it did not travel to.
    void Clear() { history.Clear(); }

    void Draw(DrawList& list) override;

private:
    void Wake() override { WatchMoves(); }
    void OnMoved() override;

    MotionHistory history;
};

} // namespace purrlark

#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace purrlark {

class ScrollView;

/// Zooms the map. The wheel is the pinch: while it turns the scale may overshoot its range, and when it rests the
/// scale springs back. Distances are the pixels by which two fingers would have spread.
class PinchZoom : public Component {
public:
    /// Copies of the normal range, for the level buttons.
    static inline float MinScale = 0;
    static inline float MaxScale = 1;

    Ref<ScrollView> mapScrollRect;
    float minScale = 1;
    float maxScale = 2;
    /// The range while pinching. It contains the normal one, and at its least the map still fills the view.
    float minExtraScale = 1;
    float maxExtraScale = 2;
    /// A smaller pinch in one tick is ignored.
    float threshold = 0.1f;
    float buttonStepZoom = 50;
    float wheelStepZoom = 20;
    float scaleSensitivity = 1;
    float scaleStep = 0.005f;
    /// The greatest change in one tick of a smooth zoom, before the sensitivity.
    float smoothScaleStep = 0.06f;

    /// Moves the map so that none of its edges is inside the view.
    void ClampLinits();
    void MakeZoom(float deltaDistance);
    /// One smooth step in, or out.
    void MakeSmallZoom(bool zoom);
    float GetAimScale(float deltaDistance) const;
    void SetScrollActive(bool value);

private:
    void Wake() override;
    void Start() override { ClampLinits(); }
    void Update() override;

    bool PointerIsOnMap() const;
    void SetScale(float scale);
    void StartSmoothZoom();
    Routine SmoothZoomCoroutine();

    /// Empty until a zoom has been asked for.
    std::optional<float> aimLocalScale;
    RoutineHandle smoothZoom;
    bool scrollActive = true;
    double pinchEndsAt = 0;
};

} // namespace purrlark

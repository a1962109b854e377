/*
 * Turns the wheel and the zoom buttons into a scale for the map. A wheel turn changes the scale at
 * once and locks scrolling; when it has rested, Update starts the smooth zoom that ends in the
 * normal range, and unlocks scrolling. Each change of scale goes through SetScale, which also
 * resizes the level buttons and moves the map back over the view.
 */
#include "interface/map/PinchZoom.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/UiRect.h"
#include "interface/map/LevelObjects.h"
#include "interface/map/MapReferences.h"

namespace purrlark {
namespace {

/// A wheel that has rested this long has let go.
constexpr double WheelRestSeconds = 0.15;
constexpr float CloseEnough = 0.01f;

float CurrentScale() {
    return MapReferences::instance->MapScalerTransform->Scale().x;
}

} // namespace

void PinchZoom::Wake() {
    MinScale = minScale;
    MaxScale = maxScale;
}

void PinchZoom::Update() {
    if (Input::Pinch() != 0 && PointerIsOnMap()) {
        SetScrollActive(false);
        // A smooth zoom left running would pull the scale against the wheel.
        smoothZoom.Stop();
        pinchEndsAt = Time::RealNow() + WheelRestSeconds;
        if (const float distance = Input::Pinch() * wheelStepZoom; std::abs(distance) > threshold) {
            MakeZoom(distance);
        }
    } else if (!scrollActive && !Input::FirstTouch() && Time::RealNow() >= pinchEndsAt) {
        StartSmoothZoom();
        SetScrollActive(true);
    }
}

bool PinchZoom::PointerIsOnMap() const {
    const TouchTarget* target = TouchRouter::TargetAt(Input::Pointer());
    return target != nullptr && target->object().GetInParents<ScrollView>() == mapScrollRect;
}

void PinchZoom::SetScrollActive(bool value) {
    scrollActive = value;
    mapScrollRect->horizontal = value;
    mapScrollRect->vertical = value;
}

float PinchZoom::GetAimScale(float deltaDistance) const {
    // Counts from the scale as it stands, not from an earlier aim. With the default settings a
    // button step adds 50 * 0.005 = 0.25, so 1.5 becomes 1.75.
    return std::clamp(scaleSensitivity * scaleStep * deltaDistance + CurrentScale(), minExtraScale, maxExtraScale);
}

void PinchZoom::MakeZoom(float deltaDistance) {
    aimLocalScale = GetAimScale(deltaDistance);
    SetScale(*aimLocalScale);
}

void PinchZoom::MakeSmallZoom(bool zoom) {
    aimLocalScale = GetAimScale(zoom ? buttonStepZoom : -buttonStepZoom);
    StartSmoothZoom();
}

void PinchZoom::StartSmoothZoom() {
    // A running routine reads the aim afresh at each step, so a new aim turns it without a second
    // routine.
    if (aimLocalScale && !smoothZoom.IsRunning()) {
        smoothZoom = StartRoutine(SmoothZoomCoroutine());
    }
}

Routine PinchZoom::SmoothZoomCoroutine() {
    while (true) {
        // Goes to the aim first and only then back into the normal range. With a maxScale of 2 and
        // an aim of 2.3 it reaches 2.3, sets the aim to 2 and glides back, ending within
        // CloseEnough of it.
        if (std::abs(CurrentScale() - *aimLocalScale) > CloseEnough) {
            SetScale(MoveTowards(CurrentScale(), *aimLocalScale, scaleSensitivity * smoothScaleStep));
            co_await NextFrame();
        } else if (const float allowed = std::clamp(*aimLocalScale, minScale, maxScale); allowed != *aimLocalScale) {
            aimLocalScale = allowed;
        } else {
            co_return;
        }
    }
}

void PinchZoom::SetScale(float scale) {
    MapReferences::instance->MapScalerTransform->SetScale(scale);
    LevelObjects::AutoSizeAllLevels(MapReferences::instance->mapLevelSizeCurve);
    ClampLinits();
}

void PinchZoom::ClampLinits() {
    const UiRect& map = *MapReferences::instance->mapRectTransform;
    const Rect view = UiRect::Of(mapScrollRect->object()).WorldArea();
    // The shift that brings the map's upper edges to the view's, positive only if they are inside
    // it. For a view from 0 to 100 and a map from -20 to 90, least is 10 and most is 20, so the
    // map moves by 10.
    const Vec2 least = view.max - map.WorldArea().max;
    const Vec2 most = view.min - map.WorldArea().min;
    const Vec2 shift{std::min(std::max(least.x, 0.0f), most.x), std::min(std::max(least.y, 0.0f), most.y)};
    map.object().SetPosition(map.object().Position() + shift);
}

} // namespace purrlark

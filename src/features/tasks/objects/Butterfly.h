#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace purrlark {

class Animator;

/// Crosses a level once, in game time, and is caught with a touch. Its object has an animator with the clip
/// "Butterfly Hide", and below it a sprite that faces +x and is inactive until it takes off.
class Butterfly : public Component {
public:
    /// Its first four children are the control points.
    Ref<Object> path;
    /// The share of the path that it covers in a second.
    float speed = 0;
    /// In percent, for each try at a burst of speed.
    float speedMultiplierChance = 0;
    float speedMultiplierCheckTime = 1;
    float speedMultiplier = 1;
    float speedMultiplierTime = 0;

    /// The whole flight, after a wait of between x and y seconds.
    Routine Initialize(Vec2 delayMinMax);
    /// Nothing unless it is in the air.
    void Catch();
    /// Whether the present touch went down on a butterfly, and so is not meant for the piece beneath it.
    static bool IsTouched();

private:
    void TakeOff();
    void Move();
    void RotateTowards(Vec2 newPosition);
    Routine SpeedChangeCheck();
    Routine Hide();

    bool isFlying = false;
    Ref<Object> spriteObject;
    Ref<Animator> animator;
    float tParam = 0;
    std::array<Vec2, 4> points;
};

} // namespace purrlark

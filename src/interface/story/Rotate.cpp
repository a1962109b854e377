/*
 * Imitates a turn by scaling the width with the cosine of a growing angle: half the height at 60
 * degrees, nothing at 90, then negative, which mirrors the object.
 */
#include "interface/story/Rotate.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace purrlark {

void Rotate::Update() {
    constexpr float DegreesPerSecond = 100;
    angle = std::fmod(angle + DegreesPerSecond * Time::Delta(), 360.0f);
    // Taken from the height, which stays constant, because a width that has reached zero could not
    // be scaled up again.
    const float height = object().Scale().y;
    object().SetScale({height * std::cos(ToRadians(angle)), height});
}

} // namespace purrlark

/*
 * Maps a share of time to a share of the way; Eased() settles both ends itself, so the formulas
 * serve only values strictly between 0 and 1.
 */
#include "engine/animation/Ease.h"

#include "engine/core/Math.h"

namespace purrlark {
namespace {

float PullBack(float t) {
    constexpr float Overshoot = 1.7f;
    // Dips below 0 before it rises to 1: at 0.5 it is 0.25 * (0.5 - 0.85) = -0.0875.
    return t * t * (t + Overshoot * (t - 1));
}

/// A fall and three ever smaller hops, all under the same gravity.
float Bounce(float t) {
    // Time is counted from the middle of the present hop, whose low point is 1 - halfHop *
    // halfHop. For t = 0.5, 1.375 becomes -0.125 with a halfHop of 0.5, which gives about 0.766.
    float time = t * 2.75f;
    float halfHop = 1;
    while (time > halfHop && halfHop > 0.125f) {
        time -= halfHop * 1.5f;
        halfHop /= 2;
    }
    return 1 - halfHop * halfHop + time * time;
}

} // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) {
        return Clamp01(t);
    }
    const float left = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::In: return t * t;
    case Ease::Out: return 1 - left * left;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::InBack: return PullBack(t);
    case Ease::OutBack: return 1 - PullBack(left);
    case Ease::OutElastic: return 1 - left * std::exp(-5 * t) * std::cos(t * 6 * Pi);
    case Ease::OutBounce: return Bounce(t);
    // Stays at 0 until the check above gives 1 at the end.
    case Ease::Step: break;
    }
    return 0;
}

} // namespace purrlark

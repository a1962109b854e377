#pragma once

namespace purrlark {

/// In starts slowly, Out ends slowly, and Smooth does both. Back overshoots a little; Elastic and Bounce settle.
enum class Ease { Linear, Smooth, In, Out, InCubic, OutCubic, InBack, OutBack, OutElastic, OutBounce, Step };

/// Clamps `t` to 0..1. Gives 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

} // namespace purrlark

#include "gameplay/input/SwipeControl.h"

namespace purrlark {

// TODO: delete this file once SwipeControl has its body.
[[gnu::weak]] void SwipeControl::BreakTapPlayMode() {}

} // namespace purrlark

#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

class HandEffect;
class LeftCat;

/// The tutorial's hand, hidden until it is initialised. The parent may be in the world or under a canvas.
HandEffect& AddHand(Object& parent);

/// The cat that counts tapped cats at the left edge of the map. The parent is a canvas.
LeftCat& AddLeftCat(Object& canvas);

} // namespace purrlark

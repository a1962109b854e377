#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace purrlark {

class Order;
class SpriteRenderer;

/// Shows the foods that a boss accepts.
class BossBubble : public Component {
public:
    /// The layouts for one, two, three and four foods, all inactive at first. Any other number shows no food.
    std::array<std::vector<Ref<SpriteRenderer>>, 4> PlaceHolders;

    void Activate(const Order& order);
};

} // namespace purrlark

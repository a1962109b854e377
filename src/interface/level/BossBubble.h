#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

class Order;

// TODO: only the interface so far.
class BossBubble : public Component {
public:
    void Activate(const Order&) {}
};

} // namespace purrlark

#pragma once

#include "engine/scene/Component.h"
#include "features/tutorial/GlobalEventType.h"

namespace purrlark {

/// Lets a control raise a global event without code of its own.
class GlobalEventSender : public Component {
public:
    explicit GlobalEventSender(GlobalEventType type = GlobalEventType::None) : eventType(type) {}

    void SendEvent() const;

    GlobalEventType eventType;
};

} // namespace purrlark

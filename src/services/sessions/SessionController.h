#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

/// Counts sessions and active days, and keeps the mean of first victories per active day. Each start of one is a
/// session, so it belongs in a scene that runs once.
class SessionController : public Component {
private:
    void Start() override;
};

} // namespace purrlark

#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

/// The thing that is lost on the map. The manager places it anew at every visit until it is found.
class HiddenObject : public Component {
public:
    /// Destroys its object.
    void FindObject();
};

} // namespace purrlark

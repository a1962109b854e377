#pragma once

#include "engine/scene/Singleton.h"

namespace purrlark {

/// Only keeps its object through every change of scene.
class SerializeSystem : public Singleton<SerializeSystem> {
private:
    void Wake() override { ClaimPersistent(); }
};

} // namespace purrlark

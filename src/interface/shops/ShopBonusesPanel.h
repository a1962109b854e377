#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

// TODO: only the interface so far.
class ShopBonusesPanel : public Component {
public:
    void Initialize(int /*folderType*/) {}
};

} // namespace purrlark

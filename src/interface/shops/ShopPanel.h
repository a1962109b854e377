#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

class CoinsManager;

/// What a buy button knows of its shop. Each kind of shop supports one of the two calls; the other throws.
class ShopPanel : public Component {
public:
    Ref<CoinsManager> coinsManager;

    virtual void UpdateCounters();
    virtual void CheckInteractable();
};

} // namespace purrlark

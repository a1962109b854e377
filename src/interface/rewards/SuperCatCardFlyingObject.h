#pragma once

#include "features/supercats/SuperCatCardObject.h"
#include "interface/rewards/Bezier.h"

namespace purrlark {

/// One pooled picture of a super cat's card. Its object also has a FlyUI, which frees it.
class SuperCatCardFlyingObject : public Component {
public:
    Ref<SuperCatCardObject> cardObject;

    /// Appears within `positionDeviation` of the middle of the screen.
    void Send(SuperCatType type, float positionDeviation) {
        object().SetPosition(InsideUnitCircle(Random::Decoration()) * positionDeviation);
        InitializeCardImage(type);
        object().SetActive(true);
    }

    void InitializeCardImage(SuperCatType type) { cardObject->Initialize(type, false, {}); }
};

} // namespace purrlark

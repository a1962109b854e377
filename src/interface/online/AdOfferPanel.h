#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

/// Explains the goldfish offer, and lets it be taken for as long as the fish itself is shown.
class AdOfferPanel : public Component {
public:
    Ref<Object> fish;
    Ref<Object> availablePart;
    Ref<Object> unavailablePart;

private:
    void OnEnable() override { Update(); }

    void Update() override {
        availablePart->SetActive(fish->IsActiveSelf());
        unavailablePart->SetActive(!fish->IsActiveSelf());
    }
};

} // namespace purrlark

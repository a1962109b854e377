#pragma once

#include <vector>

#include "engine/scene/Event.h"
#include "services/ads/AdDependentElement.h"

namespace purrlark {

/// Marks a place on a city's map that suits the fish.
class AdPositionPoint : public Component {};

/// The map's button that offers goldfish for a video.
class AdFish : public AdDependentElement {
public:
    static inline Event<> OnClick;

    /// Filled in with the city. The fish keeps the place that the scene gave it.
    std::vector<Ref<AdPositionPoint>> positionsToPlace;

    void LogClickEvent();
};

} // namespace purrlark

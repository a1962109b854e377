#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

class ScrollView;
class UiRect;

/// Slides the strip of city buttons so that the current city is in the middle, or as near as the strip's ends allow.
class CityPanel : public Component {
public:
    /// As wide as the regular cities' buttons, which share it equally.
    Ref<UiRect> cityLayout;
    Ref<ScrollView> view;

private:
    void Start() override;
};

} // namespace purrlark

#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

/// Something on screen that an AdsManager shows while a video can be played. The manager takes an active object to
/// mean that it is shown.
class AdDependentElement : public Component {
public:
    virtual void Enable() { object().SetActive(true); }
    virtual void Disable() { object().SetActive(false); }
};

} // namespace purrlark

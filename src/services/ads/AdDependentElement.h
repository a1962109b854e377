#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

/// Something on screen that an AdsManager shows while a video can be played.
class AdDependentElement : public Component {
public:
    virtual void Enable() { object().SetActive(true); }
    virtual void Disable() { object().SetActive(false); }
    virtual bool IsShown() const { return object().IsActiveSelf(); }
};

} // namespace purrlark

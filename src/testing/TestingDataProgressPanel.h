#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

class Object;

/// Tells a tester whether the victory's record has gone out or waits on this device.
class TestingDataProgressPanel : public Component {
public:
    Ref<Object> successText;
    Ref<Object> savedLocalText;
    Ref<Object> waitText;

    void ShowSuccess() { ShowOnly(*successText); }
    void ShowSavedLocal() { ShowOnly(*savedLocalText); }

private:
    void Wake() override;
    void ShowOnly(const Object& shown) const;
};

} // namespace purrlark

#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

/// While a tutorial covers the map's own buttons, the back key offers to quit.
class CloseGamePanel : public Component {
public:
    Ref<Object> panel;

    static void CloseApplication();

private:
    void Update() override;
};

} // namespace purrlark

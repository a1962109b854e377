#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace purrlark {

// TODO: only the interface so far.
class PauseMenu : public Component {
public:
    void PauseGame() {}
    static void PauseGameWithoutOpenMenu() { Time::scale = 0; }
    static void ResumeGameWithoutOpenMenuStatic() { Time::scale = 1; }
};

} // namespace purrlark

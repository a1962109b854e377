#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace purrlark {

class Animator;

/// A group of buttons that slide out and in together. They start inactive, and their "Disappear" clips end by
/// deactivating them again.
class ButtonAnimationManager : public Component {
public:
    std::vector<Ref<Animator>> buttons;

    void ChangeState();
    /// Only ever folds the group.
    void ChangeStateIfShowState();

private:
    bool IsShown() const;

    bool showMode = false;
};

} // namespace purrlark

#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

/// A cat on the map that likes to be tapped. Its object needs an animator with the clip "ShowHeart".
class SmallCat : public Component {
public:
    /// Who it is to the cat-tap task.
    int id = 0;

    void PlayMewSound();
    void RegisterTap();
    void PlayAnimation();

private:
    void Wake() override;
};

} // namespace purrlark

#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

class ImageCountElement;

/// Ends a lost attempt, and shows the lives that are left.
class DefeatPanel : public Component {
public:
    Ref<ImageCountElement> imageCountElement;

    void Initialize();

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowLives();
};

} // namespace purrlark

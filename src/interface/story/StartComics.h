#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace purrlark {

struct SceneLoad;

/// Holds the next scene back until the story has been told, or skipped.
class StartComics : public Component {
public:
    float animationLength = 0;
    /// How long the skip button stays after a tap.
    float skipButtonCooldownLength = 3;
    Ref<Object> skipButton;
    /// Invisible, and as large as the screen.
    Ref<Object> hiddenButton;

    void ShowButtonIfSceneIsReady();
    void Skip();

private:
    void Start() override;

    Routine OfferSkip();

    std::shared_ptr<SceneLoad> loadingOperation;
};

} // namespace purrlark

#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace purrlark {

/// Shows one picture tutorial over the paused level, and reports those that were closed unread. Whatever closes it
/// must also call InitializeBar().
class InitTutorial : public Component {
public:
    /// By number. Any may be empty.
    std::vector<Template> prompts;
    Ref<Object> placeForPrompt;

    void Initialize(int tutorialIndex);
    /// Resumes the level.
    void InitializeBar();

private:
    void OnDisable() override;

    double startRealTime = 0;
    int currentTutorialIndex = -1;
};

} // namespace purrlark

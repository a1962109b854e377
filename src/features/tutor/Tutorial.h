#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace purrlark {

class InitTutorial;

/// The scrolling list of picture tutorials in a level.
class Tutorial : public Component {
public:
    /// From one prompt to the next, in design pixels.
    static constexpr float PromptSpacing = 400;

    /// The marks on prompts that are new.
    std::vector<Ref<Object>> tutorialIndicators;
    /// At a local height of zero the first prompt is at the top.
    Ref<Object> tutorialContent;
    /// Each has an Animator with the clip "Pulse".
    std::vector<Ref<Object>> tutorialPrompts;
    Ref<InitTutorial> initTutorial;
    /// The prompt that MoveToPrompt() goes to; negative for none.
    int tutorialIndex = -1;

    /// Pauses the level and shows that prompt.
    void Initialize(int index);
    void MoveToPrompt();
    void ResetIndicators();
    void ResetScrollBarValue();

private:
    void ScrollTo(float height);
};

} // namespace purrlark

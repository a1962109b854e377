/*
 * Pauses the level, opens one picture tutorial and scrolls the list to the prompt whose index was
 * stored then.
 */
#include "features/tutor/Tutorial.h"

#include "engine/animation/Animator.h"
#include "features/tutor/InitTutorial.h"
#include "interface/level/PauseMenu.h"

namespace purrlark {

void Tutorial::Initialize(int index) {
    PauseMenu::PauseGameWithoutOpenMenu();
    tutorialIndex = index;
    initTutorial->Initialize(index);
}

void Tutorial::MoveToPrompt() {
    if (tutorialIndex >= 0) {
        // Stops half a prompt early: index 2 gives 1.5 * 400 = 600. Index 0 would give -200, so it
        // is held at 0.
        ScrollTo(std::max(0.0f, (static_cast<float>(tutorialIndex) - 0.5f) * PromptSpacing));
        tutorialPrompts.at(tutorialIndex)->Get<Animator>()->SetTrigger("Pulse");
    }
}

void Tutorial::ResetIndicators() {
    for (Object* indicator : tutorialIndicators) {
        indicator->SetActive(false);
    }
}

void Tutorial::ResetScrollBarValue() {
    ScrollTo(0);
}

void Tutorial::ScrollTo(float height) {
    tutorialContent->SetLocalPosition({tutorialContent->LocalPosition().x, height});
}

} // namespace purrlark

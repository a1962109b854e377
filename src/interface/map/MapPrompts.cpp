#include "interface/map/MapPrompts.h"

#include "features/supercats/SuperCatOpenTutorialPanel.h"
#include "features/supercats/SuperCatSystem.h"
#include "features/tutor/TutorCatPanel.h"
#include "features/tutor/TutorCatSystem.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "interface/panels/PanelControler.h"

namespace purrlark {
namespace {

/// A tutor cat's gift may introduce a super cat, and that starts a sequence: the three are one lesson.
bool IsLessonOn() {
    return TutorCatSystem::instance->panel->object().IsActive() ||
           SuperCatSystem::instance->superCatCardTutorial->object().IsActive() ||
           InteractiveTutorialSystem::instance->isTutorialNow();
}

} // namespace

Routine WaitForLessonsToEnd() {
    co_await RealSeconds(0.1f);
    while (IsLessonOn()) {
        co_await NextFrame();
    }
}

Routine WaitForClearMap() {
    do {
        co_await WaitForLessonsToEnd();
    } while (!PanelControler::Shown().empty());
}

} // namespace purrlark

#include "interface/map/MapPrompts.h"

#include "features/tutorial/InteractiveTutorialSystem.h"

namespace purrlark {

Routine WaitForLessonsToEnd() {
    co_await RealSeconds(0.1f);
    while (InteractiveTutorialSystem::instance->isTutorialNow()) {
        co_await NextFrame();
    }
}

} // namespace purrlark

/*
 * Shows the tap count and hides the cat after a countdown; calls made while it is showing refresh
 * the text and refill the countdown without a second appearance.
 */
#include "interface/scenery/LeftCat.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "features/tasks/DailyTasksManager.h"
#include "features/tasks/kinds/CatTapDailyTask.h"

namespace purrlark {

void LeftCat::Play() {
    const auto* task = DailyTasksManager::instance->Find<CatTapDailyTask>();
    if (task == nullptr) {
        return;
    }
    progressText->text = fmt::format("{}/{}", task->GetCountOfTappedCats(), task->aimCount);
    timerToDisappear = timeToWaitBeforeDisappear;
    if (!isWaiting) {
        object().Get<Animator>()->SetTrigger("Appear");
        StartRoutine(HideLater());
    }
}

Routine LeftCat::HideLater() {
    isWaiting = true;
    // A refill during a wait loses one when that second ends, so 3 lasts between two and three
    // seconds.
    for (; timerToDisappear > 0; --timerToDisappear) {
        co_await Seconds(1);
    }
    object().Get<Animator>()->SetTrigger("Disappear");
    isWaiting = false;
}

} // namespace purrlark

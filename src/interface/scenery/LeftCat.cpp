#include "interface/scenery/LeftCat.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "features/tasks/DailyTasksManager.h"

namespace purrlark {

void LeftCat::Play() {
    const auto progress = DailyTasksManager::instance->GetCatTapCount();
    if (!progress) {
        return;
    }
    progressText->text = fmt::format("{}/{}", progress->tapped, progress->aim);
    timerToDisappear = timeToWaitBeforeDisappear;
    if (!isWaiting) {
        object().Get<Animator>()->SetTrigger("Appear");
        StartRoutine(HideLater());
    }
}

Routine LeftCat::HideLater() {
    isWaiting = true;
    for (; timerToDisappear > 0; --timerToDisappear) {
        co_await Seconds(1);
    }
    object().Get<Animator>()->SetTrigger("Disappear");
    isWaiting = false;
}

} // namespace purrlark

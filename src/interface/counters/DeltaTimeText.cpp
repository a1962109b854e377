/*
 * Turns the progress LifeController has made into a deadline and shows the time left until then.
 * StartChecking sets the deadline, CheckEnabled decides whether there is anything to wait for, and
 * Tick calls SecondDecrement once per real second. When the deadline has passed, LifeController is
 * asked to check for restored lives.
 */
#include "interface/counters/DeltaTimeText.h"

#include "data/localization/LocalizationManager.h"
#include "engine/core/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/economy/LifeController.h"

namespace purrlark {

std::string DeltaTimeText::Format(TimeSpan time) {
    const std::string hours = time.Hours() > 0 ? fmt::format("{}:", time.Hours()) : "";
    return fmt::format("{}{:02}:{:02}", hours, time.Minutes(), time.Seconds());
}

void DeltaTimeText::StartChecking() {
    const TimeSpan period = LifeController::InfiniteMode() ? TimeSpan::FromHours(LifeController::InfiniteModeHours)
                                                           : TimeSpan::FromMinutes(LifeController::minutesToRestore);
    // DeltaTime is the part of the period already gone: 10 minutes into a period of 30, the
    // deadline lies 20 minutes ahead.
    deadline = Clock::Now() + (period - LifeController::DeltaTime);
    CheckEnabled();
}

void DeltaTimeText::CheckEnabled() {
    const bool isInfinite = LifeController::InfiniteMode();
    infinityImage->SetEnabled(isInfinite);
    lifesCountText->object().SetActive(!isInfinite);
    // Must come before ShowTime, which picks the time or the full-lives message by the enabled
    // state.
    SetEnabled(isInfinite || LifeController::LifesCount() < LifeController::lifesMaximum());
    ShowTime();
}

void DeltaTimeText::SecondDecrement() {
    if (IsEnabled() && Clock::Now() >= deadline) {
        LifeController::CheckingForRestore();
    }
    ShowTime();
}

void DeltaTimeText::ShowTime() {
    // Held at zero, so a deadline already passed never shows a negative time.
    DeltaTime = std::max(deadline - Clock::Now(), TimeSpan{});
    object().Get<Text>()->text = IsEnabled() ? Format(DeltaTime) : Localize(maxTextLocId);
}

Routine DeltaTimeText::Tick() {
    co_await NextFrame();
    for (;;) {
        SecondDecrement();
        co_await RealSeconds(1);
    }
}

void DeltaTimeText::OnApplicationPause(bool isPaused) {
    if (!isPaused) {
        LifeController::CheckingForRestore();
    }
}

} // namespace purrlark

/*
 * Runs one countdown routine at a time, which writes the time left through `format` until the
 * clock reaches a fixed end, then raises OnTimeEnds.
 */
#include "features/promo/ExpireTimer.h"

#include "data/localization/LocalizationManager.h"
#include "engine/core/Clock.h"
#include "engine/ui/Text.h"

namespace purrlark {

void ExpireTimer::StartCount(TimeSpan timeSpan) {
    StopAllRoutines();
    StartRoutine(CountExpireTime(timeSpan));
}

void ExpireTimer::StopCount() {
    StopAllRoutines();
    OnTimeEnds.Clear();
}

Routine ExpireTimer::CountExpireTime(TimeSpan timeSpan) {
    const DateTime end = Clock::Now() + timeSpan;
    while (Clock::Now() < end) {
        // Waits run slightly over a second, so 9.98 seconds left should read as 10, not be cut to
        // 9.
        expireTimeText->text = format(TimeSpan::FromSeconds(std::round((end - Clock::Now()).TotalSeconds())));
        co_await RealSeconds(1);
    }
    expireTimeText->text = format({});
    OnTimeEnds.Raise();
}

std::string ExpireTimer::FormatOfferTime(TimeSpan left) {
    // Exactly 24 hours is not more than one day, so it is shown in hours.
    if (left.TotalDays() > 1) {
        return fmt::format("{} {}", left.Days(), Localize("days"));
    }
    const int hours = ToInt(left.TotalHours());
    if (hours > 1) {
        return fmt::format("{} {}", hours, Localize("hours"));
    }
    return fmt::format("{}{:02}:{:02}", hours == 1 ? "1:" : "", left.Minutes(), left.Seconds());
}

} // namespace purrlark

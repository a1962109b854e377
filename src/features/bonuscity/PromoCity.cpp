/*
 * Works out when the bonus city is open and what it pays. The objects are short-lived, while the
 * window and the finished mark sit in the preferences, where the static methods reach them without
 * a city. Both ways of filling a city end alike: they plan when no window is stored, or when
 * CloseIfOver() lets the plan move on.
 */
#include "features/bonuscity/PromoCity.h"

#include "data/progress/PlayerPrefsSerializable.h"
#include "data/progress/SerializeManager.h"
#include "engine/core/Clock.h"
#include "engine/storage/Preferences.h"
#include "features/promo/PromoExtensions.h"
#include "features/promo/RemoteValues.h"

namespace purrlark {
namespace {

constexpr std::string_view StartKey = "bonusCityStartDateTime";
constexpr std::string_view EndKey = "bonusCityExpireDate";
constexpr std::string_view FinishedKey = "BonusCityIsFinished";
/// The start of the window that was planned while a prize was waiting. That prize moves the plan no further.
constexpr std::string_view PlannedWithPrizeKey = "bonusCityPlannedWithPrize";

constexpr int MostDays = 3650;

} // namespace

PromoCity PromoCity::TestCity(DateTime now) {
    PromoCity city;
    city.Duration = 15;
    city.Periodicity = 2;
    city.ShortContentString = "1000gf";
    city.StoryLineString = "test";
    // Must be set before CalculateDateTime(), which counts the next window from it.
    city.NowDateTime = now;
    city.CalculateContent();
    city.CalculateDateTime(*DateTime::FromFields(2018, 6, 28, 8, 48));
    return city;
}

void PromoCity::CalculateDateTime(DateTime firstStart) const {
    if (const auto window = StoredWindow(); !window) {
        Plan(firstStart);
    } else if (CloseIfOver(*window)) {
        Plan(NowDateTime + TimeSpan::FromDays(Periodicity));
    }
}

void PromoCity::GetFromRemote() {
    Duration = RemoteValues::Integer("bonusCity_duration", 1, MostDays);
    Periodicity = RemoteValues::Integer("bonusCity_periodicity", 1, MostDays);
    ShortContentString = RemoteValues::Kit("bonusCity_content");
    CalculateContent();
    StoryLineString = RemoteValues::Text("bonusCity_storyLineString");

    if (const auto window = StoredWindow(); !window) {
        Plan(RemoteValues::Date("bonusCity_start_dateTime"));
    } else if (CloseIfOver(*window)) {
        // Counting from the old start, not from now, keeps the windows in their rhythm however
        // late the check comes.
        Plan(window->start + TimeSpan::FromDays(Periodicity));
    }
}

void PromoCity::CalculateContent() {
    Content = PromoExtensions::GetContentFromShortDescription(ShortContentString);
}

bool PromoCity::CloseIfOver(const Window& window) {
    const DateTime now = Clock::Now();
    if (window.end <= now) {
        WipeProgress();
        return true;
    }
    // A finished city moves on before its window ends, but only once for each prize. Without the
    // stored mark, a prize left waiting would push the plan on again as soon as the next window
    // began.
    return IsFinished() && window.start <= now && Preferences::GetDate(PlannedWithPrizeKey) != window.start;
}

void PromoCity::Plan(DateTime earliestStart) const {
    const TimeSpan length = TimeSpan::FromDays(Duration);
    const double daysOver = (Clock::Now() - (earliestStart + length)).TotalDays();
    // With a duration of 2 and a period of 7, day 10 is 8 days past the first end: floor(8 / 7) +
    // 1 = 2 periods, so the window starts on day 14. A window that ends exactly now counts as
    // missed, as in CloseIfOver().
    const double missedWindows = daysOver < 0 ? 0 : std::floor(daysOver / Periodicity) + 1;
    const DateTime start = earliestStart + TimeSpan::FromDays(missedWindows * Periodicity);

    Preferences::SetDate(StartKey, start);
    Preferences::SetDate(EndKey, start + length);
    if (IsFinished()) {
        Preferences::SetDate(PlannedWithPrizeKey, start);
    }
}

bool PromoCity::AllConditionsIsTrue() const {
    const auto window = StoredWindow();
    const DateTime now = Clock::Now();
    return window && !StoryLineString.empty() && window->start < now && now < window->end;
}

std::optional<PromoCity::Window> PromoCity::StoredWindow() {
    const auto start = Preferences::GetDate(StartKey);
    const auto end = StoredBonusCityExpireDate();
    // A reversed or zero-length pair counts as no plan, so the next check plans afresh.
    return start && end && *start < *end ? std::optional(Window{*start, *end}) : std::nullopt;
}

bool PromoCity::IsFinished() {
    return Preferences::GetInt(FinishedKey) == 1;
}

void PromoCity::ClearFinished() {
    Preferences::SetInt(FinishedKey, 0);
    // The mark belongs to the prize just settled; the next finish has to be able to move the plan
    // again.
    Preferences::DeleteKey(PlannedWithPrizeKey);
}

void PromoCity::WipeProgress() {
    SerializeManager::ResetBonusCityProgress(ProgressFile::BonusLevelCount);
}

} // namespace purrlark

/*
 * Converts between calendar fields, text and a count of milliseconds since the start of year 1.
 * Reading a date field goes through std::chrono's calendar, and Parse only splits its text and
 * leaves the checking of values to FromFields. Each new moment is made by operator+, whose clamp
 * keeps it inside the calendar.
 */
#include "engine/core/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

namespace purrlark {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr std::int64_t LastMillisecond =
    chrono::milliseconds(chrono::sys_days(chrono::year(10000) / 1 / 1) - FirstDay).count() - 1;

chrono::year_month_day CalendarDay(DateTime moment) {
    return FirstDay + chrono::days((moment - DateTime()).Days());
}

/// Takes a number, and then one of the separators unless the text ends there. A failure gives -1, which no field takes.
int TakeField(std::string_view& text, std::string_view separators) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    // An empty text fails here too, because from_chars finds no digits, so a time of day that
    // lacks its seconds is refused.
    if (error != std::errc() || (!text.empty() && separators.find(text.front()) == std::string_view::npos)) {
        return -1;
    }
    text.remove_prefix(text.empty() ? 0 : 1);
    return value;
}

std::string ClockText(TimeSpan time) {
    return fmt::format("{:02}:{:02}:{:02}", time.Hours(), time.Minutes(), time.Seconds());
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto Limit = static_cast<double>(LastMillisecond);
    // NaN is caught first because a clamp would let it through. Clamping before rounding keeps
    // llround within 64 bits.
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * 1000, -Limit, Limit))};
}

std::optional<DateTime> DateTime::FromFields(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    // The ranges are checked as plain integers first, since chrono's month and day hold only small
    // unsigned values and a large number could wrap into a valid one.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // Catches days that the month lacks, such as 30 February.
    if (!date.ok()) {
        return std::nullopt;
    }
    const auto days = static_cast<double>((chrono::sys_days(date) - FirstDay).count());
    // Counts of this size are exact in a double, so no millisecond is lost on the way.
    return DateTime() + TimeSpan::FromDays(days) + TimeSpan::FromSeconds(hour * 3600 + minute * 60 + second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const bool isIso = text.find('/') == std::string_view::npos;
    const int first = TakeField(text, isIso ? "-" : "/");
    const int second = TakeField(text, isIso ? "-" : "/");
    const int third = TakeField(text, " T");
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    if (!text.empty()) {
        hours = TakeField(text, ":");
        minutes = TakeField(text, ":");
        // With no separator to accept, the slash form must end at its seconds. The other form
        // loses its "." or "Z" here.
        seconds = TakeField(text, isIso ? ".Z" : "");
    }
    // For "11:15:00.250Z" what remains is "250Z", which passes and is ignored.
    if (text.find_first_not_of("0123456789Z") != std::string_view::npos) {
        return std::nullopt;
    }
    return isIso ? FromFields(first, second, third, hours, minutes, seconds)
                 : FromFields(third, first, second, hours, minutes, seconds);
}

std::string DateTime::ToString() const {
    return fmt::format("{:02}/{:02}/{:04} {}", Month(), Day(), Year(), ClockText(TimeOfDay()));
}

std::string DateTime::ToIsoString() const {
    return fmt::format("{:04}-{:02}-{:02}T{}", Year(), Month(), Day(), ClockText(TimeOfDay()));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

int DateTime::DayOfYear() const {
    // 1 February is 31 days after 1 January, which gives 32.
    return (*this - *FromFields(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    // The span is clamped, not the sum, so the addition cannot overflow. At the start of year 1
    // the lower bound is 0, and going back changes nothing.
    sum.milliseconds = milliseconds + std::clamp(span.milliseconds, -milliseconds, LastMillisecond - milliseconds);
    return sum;
}

} // namespace purrlark

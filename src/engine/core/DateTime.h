#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace purrlark {

/// A length of time, which may be negative.
struct TimeSpan {
    std::int64_t milliseconds = 0;

    /// Saturates beyond the calendar's ten thousand years.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan other) const { return {milliseconds + other.milliseconds}; }
    TimeSpan operator-(TimeSpan other) const { return {milliseconds - other.milliseconds}; }

    double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86400; }

    /// The fields of "days hours:minutes:seconds".
    int Days() const { return static_cast<int>(milliseconds / 86'400'000); }
    int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
    int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }
};

/// A moment on the calendar from year 1 to year 9999, without a time zone. Sums stop at either end.
class DateTime {
public:
    /// The start of year 1.
    DateTime() = default;

    /// Nothing when the fields name no real moment.
    static std::optional<DateTime> FromFields(int year, int month, int day, int hour = 0, int minute = 0,
                                              int second = 0);

    /// Reads "03/10/2030 11:15:00" (month first) and "2030-03-10T11:15:00", each also without its time of day.
    /// The second form may end in a fraction of a second and "Z", which are dropped.
    static std::optional<DateTime> Parse(std::string_view text);

    /// "03/10/2030 11:15:00", the form in which dates are stored.
    std::string ToString() const;
    /// "2030-03-10T11:15:00".
    std::string ToIsoString() const;

    int Year() const;
    int Month() const;
    int Day() const;
    /// From 1.
    int DayOfYear() const;
    TimeSpan TimeOfDay() const { return {milliseconds % 86'400'000}; }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    auto operator<=>(const DateTime&) const = default;
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.milliseconds}; }
    TimeSpan operator-(DateTime other) const { return {milliseconds - other.milliseconds}; }

private:
    std::int64_t milliseconds = 0;
};

} // namespace purrlark

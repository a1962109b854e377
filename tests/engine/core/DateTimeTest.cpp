/*
 * Parses dates in the slashed and ISO forms and checks calendar arithmetic, with attention to leap
 * years and to sums that run past the first or last year. Text that is rejected is compared as
 * "none".
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

namespace purrlark {
namespace {

TEST(DateTimeTest, ReadsBothFormsAndNothingElse) {
    // 2028 has a 29 February and 2027 has not. A missing time reads as midnight, but one without
    // seconds is refused, and fractions of a second are dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"01/01/0001 00:00:00", "01/01/0001 00:00:00"},
        {"2/29/2028 7:05:09", "02/29/2028 07:05:09"},
        {"12/31/9999", "12/31/9999 00:00:00"},
        {"2030-03-10T11:15:00.123Z", "03/10/2030 11:15:00"},
        {"", "none"},
        {"02/29/2027 00:00:00", "none"},
        {"01/01/2030 24:00:00", "none"},
        {"01/01/2030 10:00", "none"},
        {"01/01/99999999999 00:00:00", "none"},
        {"01/01/2030 00:00:00 and more", "none"},
    };
    for (const auto& [text, expected] : cases) {
        const auto parsed = DateTime::Parse(text);
        EXPECT_EQ(parsed ? parsed->ToString() : "none", expected) << text;
    }
}

TEST(DateTimeTest, SumsCrossYearsAndStopAtTheCalendarsEnds) {
    const DateTime eve = *DateTime::FromFields(2028, 12, 31, 23);
    EXPECT_EQ(eve.DayOfYear(), 366);
    EXPECT_EQ((eve + TimeSpan::FromMinutes(90)).ToIsoString(), "2029-01-01T00:30:00");
    // 1e30 days is far more than the calendar holds, so the result must stop at its end and not
    // overflow.
    EXPECT_EQ(eve - TimeSpan::FromDays(1e30), DateTime());
    EXPECT_EQ((eve + TimeSpan::FromDays(1e30)).Year(), 9999);
}

} // namespace
} // namespace purrlark

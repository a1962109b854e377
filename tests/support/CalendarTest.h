#pragma once

#include <string_view>

#include "engine/storage/Json.h"
#include "support/MapTest.h"

namespace purrlark {

/// The game of a player who comes back over days, with settings that the test chooses.
class CalendarTest : public MapTest {
protected:
    CalendarTest();

    /// These replace shipped files, from the next start on.
    void UseSettings(std::string_view name, const Json& values);
    /// A copy of the first trial level, which the bot wins.
    void UseEasyLevel(int index);

    /// Quits, and starts again that much later, as far as the map.
    void ReturnAfter(TimeSpan absence);
    void ReturnAfterDays(double days) { ReturnAfter(TimeSpan::FromDays(days)); }

private:
    TemporaryFolder contentFolder;
};

} // namespace purrlark

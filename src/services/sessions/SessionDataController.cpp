/*
 * Sorts the running time into a labelled group and stores the label whenever the application
 * pauses or quits, each time over the one before.
 */
#include "services/sessions/SessionDataController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "services/analytics/ValueGroups.h"

namespace purrlark {

std::string_view SessionDataController::GetTimeGroup(float timeInSeconds) {
    // Each number is the upper end of its group: 45 seconds belongs to the one that ends at 60.
    // INFINITY leaves no length without a group.
    static constexpr ValueGroups::Labelled Groups[] = {
        {0, "0 sec."},     {10, "1-10 sec."},  {30, "11-30 sec."},  {60, "31-60 sec."},   {120, "1-2 min."},
        {300, "2-5 min."}, {600, "5-10 min."}, {900, "10-15 min."}, {1800, "15-30 min."}, {INFINITY, "30+ min."}};
    return std::isnan(timeInSeconds) ? "unknown" : ValueGroups::LabelOf(timeInSeconds, Groups);
}

void SessionDataController::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        StoreLength();
    }
}

void SessionDataController::StoreLength() {
    Preferences::SetString("SessionLength", GetTimeGroup(static_cast<float>(Time::Now())));
}

} // namespace purrlark

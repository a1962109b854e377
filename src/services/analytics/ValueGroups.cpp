/*
 * Finds the first group whose upper bound is not below a number, and answers with its index, its
 * bound as text or a fixed label. IsReportDue compares such an index with the one in the
 * preferences. Nothing here writes to them, so whoever sends a report has to store its group.
 */
#include "services/analytics/ValueGroups.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/storage/Preferences.h"

namespace purrlark::ValueGroups {
namespace {

// The leading 0 puts a count of no purchases into group 0, which is never due. 3 purchases fall
// into group 2, labelled "5".
constexpr float PurchaseGroups[] = {0, 1, 5, 10, 20, 30, 40, 50};

} // namespace

int PurchaseCounter::Group() const {
    return GetGroupByInput(static_cast<float>(Preferences::GetInt(countKey)), PurchaseGroups);
}

std::optional<std::string> PurchaseCounter::DueLabel() const {
    if (!IsReportDue(Group(), reportedGroupKey)) {
        return std::nullopt;
    }
    return GetGroupOf(static_cast<float>(Preferences::GetInt(countKey)), PurchaseGroups);
}

int GetGroupByInput(float input, std::span<const float> groups) {
    // When no bound fits, the search ends on the last entry, so the index is valid for any input:
    // 60 purchases give 7. The table has to be ascending and not empty.
    const auto found = std::find_if(groups.begin(), groups.end() - 1, [=](float bound) { return input <= bound; });
    return static_cast<int>(found - groups.begin());
}

std::string GetGroupOf(float count, std::span<const float> groups) {
    const int bound = RoundToInt(groups[GetGroupByInput(count, groups)]);
    return bound == 0 ? std::string() : std::to_string(bound);
}

std::string_view LabelOf(float input, std::span<const Labelled> groups) {
    const auto holdsInput = [=](const Labelled& group) { return input <= group.upTo; };
    return std::find_if(groups.begin(), groups.end() - 1, holdsInput)->label;
}

bool IsReportDue(int group, std::string_view reportedGroupKey) {
    // With nothing stored the default is group + 1, which lets the first report through.
    return group >= 1 && group < Preferences::GetInt(reportedGroupKey, group + 1);
}

std::string_view GetTimeGroup() {
    static constexpr Labelled Groups[] = {{30, "<30 sec"},  {60, "31-60 sec"}, {120, "1-2 min"},
                                          {180, "2-3 min"}, {300, "3-5 min"},  {INFINITY, ">5 min"}};
    // Dropping the fraction keeps 30.9 seconds in the first group, as the next label starts at 31.
    return LabelOf(std::trunc(Preferences::GetFloat("LastPlayedLevelTime")), Groups);
}

std::string_view GetUserRateGroup() {
    static constexpr Labelled Groups[] = {{1, "<1 level by day"},         {2, "1-2 level by day"},
                                          {3, "2-3 levels by day"},       {5, "3-5 levels by day"},
                                          {10, "5-10 levels by day"},     {20, "10-20 levels by day"},
                                          {INFINITY, ">20 levels by day"}};
    return LabelOf(Preferences::GetFloat("UserRate"), Groups);
}

std::string GetTimeOfDayGroup() {
    const int hour = Clock::Now().TimeOfDay().Hours();
    return fmt::format("{}-{}", hour, hour + 1);
}

int GetUserInsistencyIndex(int defeatsCount) {
    // The bound of 4, which the label table lacks, makes up to 4 defeats group 0.
    static constexpr float Groups[] = {4, 5, 10, 15, 20, 30, 50, 75, 100};
    return GetGroupByInput(static_cast<float>(defeatsCount), Groups);
}

std::string GetUserInsistencyGroup(int defeatsCount) {
    static constexpr float Groups[] = {5, 10, 15, 20, 30, 50, 75, 100};
    return GetGroupOf(static_cast<float>(defeatsCount), Groups) + "+";
}

} // namespace purrlark::ValueGroups

#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Turns counts and times into the labelled groups that the analytics report. A table holds each group's upper bound;
/// the last entry is never compared, and stands for all that lies above the one before it.
namespace purrlark::ValueGroups {

struct Labelled {
    float upTo;
    std::string_view label;
};

/// A stored count of purchases, whose group is reported the first time it is 1 or more.
struct PurchaseCounter {
    const char* countKey;
    const char* reportedGroupKey;
    const char* metricaName;
    const char* propertyName;

    int Group() const;
    /// The group's label, when a report is due.
    std::optional<std::string> DueLabel() const;
};

inline constexpr std::array<PurchaseCounter, 3> PurchaseCounters{{
    {"ContinuationsCounter", "LastGroupExtraStepsIndex", "Count Of Buy Extra Steps", "CountOfBuyExtraSteps"},
    {"BonusBuyCounter", "LastGroupBonusBuyIndex", "Count Of Buy Bonuses", "CountOfBuyBonuses"},
    {"LifesBuyCounter", "LastGroupLifesBuyIndex", "Count Of Buy Lifes", "CountOfBuyLifes"},
}};

int GetGroupByInput(float input, std::span<const float> groups);
/// The bound of its group as a whole number, and nothing for a bound of 0.
std::string GetGroupOf(float count, std::span<const float> groups);
std::string_view LabelOf(float input, std::span<const Labelled> groups);

/// Group 0 is never reported, and another only when it lies below the one stored under that key.
bool IsReportDue(int group, std::string_view reportedGroupKey);

/// Of the time that the last level took.
std::string_view GetTimeGroup();
std::string_view GetUserRateGroup();
std::string GetTimeOfDayGroup();
int GetUserInsistencyIndex(int defeatsCount);
std::string GetUserInsistencyGroup(int defeatsCount);

} // namespace purrlark::ValueGroups

/*
 * Stores the player's test group as a single string preference, drawn or deleted when the system
 * starts and read by local offers that name an ABTestGroup.
 */
#include "features/promo/ABTestSystem.h"

#include "data/utilities/ListExtensions.h"
#include "engine/storage/Preferences.h"

namespace purrlark {
namespace {

constexpr std::string_view GroupKey = "ABGroup";

} // namespace

void ABTestSystem::SetABGroup() const {
    // A second draw would move the player between groups from run to run.
    if (!UserInAnyGroup()) {
        const auto& groups = settings.groupIds;
        Preferences::SetString(GroupKey, RandomElement(groups));
    }
}

void ABTestSystem::ClearABGroup() {
    Preferences::DeleteKey(GroupKey);
}

bool ABTestSystem::UserInAnyGroup() {
    return Preferences::HasKey(GroupKey);
}

bool ABTestSystem::UserInGroup(std::string_view abTestGroup) {
    return Preferences::GetString(GroupKey) == abTestGroup;
}

} // namespace purrlark

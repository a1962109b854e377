#pragma once

#include <string>
#include <vector>

#include "engine/scene/Singleton.h"
#include "engine/storage/Record.h"

namespace purrlark {

struct ABTestSettings {
    bool ABTestIsActive = false;
    std::vector<std::string> groupIds;

    PURRLARK_RECORD(ABTestIsActive, groupIds)
};

/// While a test runs, keeps the player in one group drawn at random, at which local offers can aim. Persistent.
class ABTestSystem : public Singleton<ABTestSystem> {
public:
    ABTestSettings settings;

    /// A player who has a group keeps it.
    void SetABGroup() const;
    static void ClearABGroup();
    static bool UserInAnyGroup();
    static bool UserInGroup(std::string_view abTestGroup);

private:
    void Wake() override { ClaimPersistent(); }
    void Start() override { settings.ABTestIsActive ? SetABGroup() : ClearABGroup(); }
};

} // namespace purrlark

#pragma once

#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/storage/Record.h"

namespace purrlark {

/// How far the player is through the cycle of daily rewards.
struct DailyRewardHistory {
    static constexpr std::string_view FileName = "DailyRewardHistory.json";

    /// The last reward taken; -1 before the first. A damaged file may hold one past the end of the cycle.
    int lastId = -1;
    /// The day it was taken, or the cycle began. Read it with DateTime::Parse(): it may be no date.
    std::string lastRewardDateTime = Clock::Now().Date().ToString();
    /// That day's reward has been taken. Reading a file that cannot tell, it has: a damaged file never gives a day's
    /// reward twice.
    bool isRewarded = false;

    /// Saves.
    void Set(int id, DateTime date, bool wasRewarded);
    bool SaveToJSON() const;

    void Fields(Archive& archive);
};

} // namespace purrlark

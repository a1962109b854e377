#pragma once

namespace purrlark {

// TODO: only the interface so far.
class DailyRewardSystem {
public:
    static bool LastRewardWasGiven() { return true; }
};

} // namespace purrlark

#pragma once

#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Singleton.h"
#include "features/rewards/DailyReward.h"
#include "features/rewards/DailyRewardHistory.h"

namespace purrlark {

struct DailyRewardSettings {
    /// One for each day of the cycle. No super-cat cards.
    std::vector<DailyReward> dailyRewards;

    void Fields(Archive& archive);
};

/// One reward for each day in a row on which the game is started; a missed day begins the cycle anew. Persistent. It
/// looks at the calendar when it starts and after a cloud load, so a run that lasts past midnight sees no new day.
class DailyRewardSystem : public Singleton<DailyRewardSystem> {
public:
    DailyRewardSettings settings;
    /// A taken reward waits for the giver.
    bool RewardIsReady = false;
    /// Raised when it has been paid.
    Event<> OnRewardTaken;

    /// Takes and pays today's reward. Nothing when there is none left to take.
    void GetNextReward(bool sendVisual);
    void GetNextRewardIfCan() { GetNextReward(false); }
    /// For today's reward only, and only before it is taken.
    void DoubleAwardCount() { rewardIsDoubled = ThisRewardCanBeTaken(NextID()); }

    bool ThisRewardCanBeTaken(int id) const;
    bool LastRewardWasGiven() const { return history.isRewarded; }
    /// -1 before the first of a cycle.
    int GetLastRewardID() const { return history.lastId; }
    int NextID() const { return history.lastId + 1; }
    /// Throws after the last of the cycle.
    DailyReward GetRewardByNextID() const { return settings.dailyRewards.at(NextID()); }

    /// For the giver: the reward last taken, doubled if that was earned. It is then no longer ready.
    DailyReward TakeReadyRewardInfo();

private:
    void Wake() override { ClaimPersistent(); }
    void Start() override;

    void CheckForRewardSequence();
    /// The day of the history, mending it and its reward where a damaged file left them impossible.
    DateTime MendedDate(DateTime today);
    void BeginCycle();
    DailyReward LastReward() const;
    int CycleLength() const { return static_cast<int>(settings.dailyRewards.size()); }

    DailyRewardHistory history;
    bool rewardIsDoubled = false;
};

} // namespace purrlark

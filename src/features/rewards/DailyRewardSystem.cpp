/*
 * Runs the daily reward cycle: decides whether today's reward is open, and takes it.
 * CheckForRewardSequence loads the history, has MendedDate repair it, and goes on with the cycle
 * or begins it again. GetNextReward records the day, marks the reward ready and has
 * DailyRewardGiver collect it through TakeReadyRewardInfo. Both paths share history, which must be
 * loaded before a reward is asked for.
 */
#include "features/rewards/DailyRewardSystem.h"

#include <fmt/core.h>

#include "data/Configurations.h"
#include "engine/storage/DataFolder.h"
#include "features/rewards/DailyRewardGiver.h"
#include "interface/rewards/RewardVisualizationSystem.h"
#include "interface/sound/InterfaceSound.h"
#include "services/achievements/AchievementsSystem.h"
#include "services/backend/FirebaseSystem.h"
#include "services/backend/ProgressSystem.h"

namespace purrlark {
namespace {

// Days count from 0, so the settings need more than six entries to reach it.
constexpr int SeventhDay = 6;

} // namespace

void DailyRewardSettings::Fields(Archive& archive) {
    PURRLARK_FIELDS(archive, dailyRewards);
    archive.Require(dailyRewards.size() > SeventhDay, "dailyRewards", "needs a week of days");
    for (std::size_t day = 0; day < dailyRewards.size(); ++day) {
        const DailyReward& reward = dailyRewards[day];
        archive.Require(reward.rewardType != RewardType::SuperCatCard, fmt::format("dailyRewards[{}].rewardType", day),
                        "may not be a super-cat card");
        archive.Require(reward.rewardType != RewardType::None, fmt::format("dailyRewards[{}].rewardType", day),
                        "is missing");
    }
}

void DailyRewardSystem::Start() {
    CheckForRewardSequence();
    ProgressSystem::OnProgressReplaced.Add(this, &DailyRewardSystem::CheckForRewardSequence);
}

void DailyRewardSystem::CheckForRewardSequence() {
    const auto stored = Configurations::GetDailyRewardHistory();
    if (!stored) {
        BeginCycle();
        return;
    }
    history = *stored;
    const DateTime today = Clock::Now().Date();
    // Works on history in place, so it must follow the assignment above. It never returns a later
    // day than today, so the branches below need not handle one.
    const DateTime date = MendedDate(today);
    // With a date of the 10th, the 11th opens the next reward, the 10th changes nothing, and the
    // 12th begins the cycle again. The opening is not saved, as it follows from the date at the
    // next check.
    if (date + TimeSpan::FromDays(1) == today) {
        history.isRewarded = false;
    } else if (date != today) {
        // Sent before BeginCycle, which would reset lastId to -1.
        FirebaseSystem::LogIfEnabled(AnalyticsEventType::DailyRewardProgressReset,
                                     {AnalyticsParameters::DailyRewardIDParameter(history.lastId)});
        BeginCycle();
    }
    // Waits until the last day's reward is no longer today's. Beginning again on the same day
    // would clear isRewarded and open the first reward at once.
    if (!history.isRewarded && NextID() == CycleLength()) {
        BeginCycle();
    }
}

DateTime DailyRewardSystem::MendedDate(DateTime today) {
    // What a damaged file gets wrong costs only itself: a day of no date or to come is today, and a reward past the
    // cycle begins it again, keeping whether today's has been taken.
    std::vector<std::string> repairs;
    auto date = DateTime::Parse(history.lastRewardDateTime);
    if (!date || date->Date() > today) {
        repairs.push_back(fmt::format("{}: lastRewardDateTime: is no day that has been: today is kept",
                                      DailyRewardHistory::FileName));
        date = today;
        history.lastRewardDateTime = today.ToString();
    }
    if (history.lastId >= CycleLength()) {
        repairs.push_back(fmt::format("{}: lastId: {} is past the last day, {}: the cycle begins again",
                                      DailyRewardHistory::FileName, history.lastId, CycleLength() - 1));
        history.lastId = -1;
    }
    if (!repairs.empty()) {
        // The repairs are passed on before SaveToJSON overwrites the file they describe.
        DataFolder::KeepMended(DailyRewardHistory::FileName, repairs);
        history.SaveToJSON();
    }
    return date->Date();
}

void DailyRewardSystem::BeginCycle() {
    history = {};
    history.SaveToJSON();
}

bool DailyRewardSystem::ThisRewardCanBeTaken(int id) const {
    // The id must also be below the cycle's length, because after the last day NextID lies one
    // past the end.
    return id == NextID() && id < CycleLength() && !history.isRewarded;
}

void DailyRewardSystem::GetNextReward(bool sendVisual) {
    const int id = NextID();
    if (!ThisRewardCanBeTaken(id)) {
        return;
    }
    PlayInterfaceSound(Sound::RewardTake);
    FirebaseSystem::LogIfEnabled(AnalyticsEventType::DailyRewardTaken,
                                 {AnalyticsParameters::DailyRewardIDParameter(id)});
    if (id == SeventhDay) {
        AchievementsSystem::instance->OpenAchievement(AchievementType::WeekPlaying);
    }
    // Saved before payment, so an interruption in between cannot lead to the same day being paid
    // twice. LastReward below also depends on it, as it looks the reward up by lastId.
    history.Set(id, Clock::Now().Date(), true);
    if (sendVisual) {
        // Must precede the payment, which clears the doubling; the picture then shows the doubled
        // count.
        RewardVisualizationSystem::instance->Send(LastReward(), 0);
    }
    RewardIsReady = true;
    DailyRewardGiver::RecheckForPossibility();
    // Raised last, so that listeners redraw from the finished state.
    OnRewardTaken.Raise();
}

DailyReward DailyRewardSystem::TakeReadyRewardInfo() {
    // Copied before the flags are cleared: a doubled reward of 50 is returned as 100, and the next
    // one is single again.
    const DailyReward reward = LastReward();
    RewardIsReady = false;
    rewardIsDoubled = false;
    return reward;
}

DailyReward DailyRewardSystem::LastReward() const {
    // Throws while lastId is -1, so a reward must have been taken first. The doubling changes this
    // copy and leaves the settings as they are.
    DailyReward reward = settings.dailyRewards.at(history.lastId);
    if (rewardIsDoubled) {
        reward.count = SaturatingAdd(reward.count, reward.count);
    }
    return reward;
}

} // namespace purrlark

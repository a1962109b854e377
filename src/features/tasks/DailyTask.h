#pragma once

#include <vector>

#include "engine/scene/Event.h"
#include "features/rewards/DailyReward.h"

namespace purrlark {

struct DailyTaskProgress;

/// The numbers are stored.
enum class DailyTaskKind {
    CatTap,
    StarCollect,
    FirstAttempt,
    MarksCollect,
    FeedCats,
    ExtraMarksCollect,
    Butterfly,
    FindObject,
};

enum class DailyTaskState { None, Active, Completed, Rewarded };

/// One of the day's tasks. The manager owns it until the game ends, and past midnight it starts over with a new record.
class DailyTask {
public:
    DailyTask(const DailyTask&) = delete;
    DailyTask& operator=(const DailyTask&) = delete;
    virtual ~DailyTask() = default;

    const DailyTaskKind kind;
    int aimCount;
    /// The goldfish shown, and the goldfish paid.
    int awardFishCountMin;
    int awardFishCount;

    /// Not raised by the kinds that count in a level, which complete in silence.
    Event<> OnCompleted;
    Event<DailyTask&> OnRewarded;

    void Initialize(Event<DailyTask&>::Callback onTaskRewarded);
    void ClearTaskEvents() { OnCompleted.Clear(); }

    /// Today's: a record of another day is renewed first.
    DailyTaskState State();

    /// These read the record as it is, whatever its day.
    virtual int GetGotCount() const = 0;
    bool isCompleted() const { return GetGotCount() >= aimCount; }
    bool IsRewarded() const;
    bool HasSeen() const;
    bool IsExpired() const;

    void RenewIfExpired();
    void SetHasSeen();
    void Complete();
    /// For the caller to pay. Nothing unless the task was completed today and has not been paid yet.
    std::vector<DailyReward> GetRewards();

    virtual void SaveProgress() const = 0;
    /// Takes the record from its file again.
    virtual void ReloadProgress() = 0;
    /// A new record, in memory only.
    virtual void Recreate() = 0;

protected:
    DailyTask(DailyTaskKind ownKind, int aim, int goldfish)
        : kind(ownKind), aimCount(aim), awardFishCountMin(goldfish), awardFishCount(goldfish) {}

private:
    virtual DailyTaskProgress& Record() = 0;
    virtual const DailyTaskProgress& Record() const = 0;
};

} // namespace purrlark

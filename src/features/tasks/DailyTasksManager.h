#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Singleton.h"
#include "features/tasks/DailyTask.h"
#include "features/tasks/DailyTaskSettings.h"

namespace purrlark {

class CatTapDailyTask;
enum class City;
enum class ExtraMarkType;
enum class SimpleMarkType;

/// Chooses the day's tasks, hands them what happens in the game, and keeps the big prize and the streak. Persistent.
/// The set is chosen only as the game starts; past midnight the same tasks begin again.
class DailyTasksManager : public Singleton<DailyTasksManager> {
public:
    static constexpr std::size_t TasksPerDay = 3;

    DailyTaskSettings settings;
    /// Empty until the manager has started, and unchanged from then on.
    std::vector<std::unique_ptr<DailyTask>> currentTasks;
    /// At most once a day.
    Event<> OnAllTasksRewarded;
    /// All chance in tasks comes from here, so that a task never changes how a level plays.
    RandomSource random;

    /// Today's task of that kind, in whatever state, or null.
    template <class Task>
    Task* Find() const {
        return static_cast<Task*>(Find(Task::Kind));
    }

    // Reports. Nothing happens unless a task of that kind is still to be done.

    void RegisterCatTap(int id);
    /// Before the victory is stored.
    void RegisterStars(int lvlId, int starsCount);
    void RegisterFirstAttempt();
    void RegisterMarks(SimpleMarkType markType);
    void RegisterFeedCats();
    void RegisterExtraMarks(ExtraMarkType markType);
    void RegisterButterfly();
    void RegisterFindObject();

    // Placing things. For a newly built city the hidden object comes first, as the cats keep off its point.

    void CheckForFindObject(Object& spawnPoints, Object& catsAndObjects);
    void CheckForCatTap(Object& spawnPoints, Object& catsAndObjects);
    void CheckForButterfly();
    /// Where the day's cats and hidden object go.
    static City NewestCity();

    // The big prize

    /// Stored, so it waits through a quit and past midnight.
    static bool BigPrizeReadyToGive();
    static void SetBigPrizeReadyToGive(bool isReady);
    static void ResetBigPrizeFlag() { SetBigPrizeReadyToGive(false); }
    DailyReward GenerateRandomBigPrize();

    void SaveProgress() const;
    void ClearCurrentTaskEvents() const;

private:
    void Wake() override;
    void Start() override;
    void OnDestroy() override { OnAllTasksRewarded.Clear(); }
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override { OnApplicationPause(true); }

    DailyTask* Find(DailyTaskKind kind) const;

    template <class Task>
    Task* FindActive() const {
        Task* task = Find<Task>();
        return task != nullptr && !task->isCompleted() ? task : nullptr;
    }

    template <class Task, class... Args>
    void Register(Args... args);

    void LoadSavedTasksInfo();
    std::vector<DailyTaskKind> OfferedKinds() const;
    void CreateTasks(const std::vector<DailyTaskKind>& taskIDs);
    std::unique_ptr<DailyTask> CreateTask(DailyTaskKind kind);
    void ReloadSyncedTasks();

    void ChooseCats(CatTapDailyTask& task, const Object& spawnPoints);

    void OnTaskRewarded(DailyTask&) { CheckForBigPrize(); }
    void CheckForBigPrize();
    static void ConsecutiveChecking();
};

} // namespace purrlark

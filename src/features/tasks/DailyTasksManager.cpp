/*
 * Picks the day's kinds of task, builds the tasks from the settings and passes on what happens in
 * the game. At the start the kinds come from Preferences if they were stored today; otherwise they
 * are drawn from those already unlocked and stored at once. Preferences holds only the day and the
 * kinds, while each task saves its own record. A report goes through Register() and FindActive()
 * to the task's RegisterProgress(), and an outdated record is renewed on the way. A payment comes
 * back through OnTaskRewarded() to the check for the big prize.
 */
#include "features/tasks/DailyTasksManager.h"

#include <fmt/core.h>

#include <array>
#include <sstream>

#include "data/progress/SerializeManager.h"
#include "data/utilities/ListExtensions.h"
#include "engine/storage/Preferences.h"
#include "features/tasks/kinds/CatTapDailyTask.h"
#include "features/tasks/kinds/CountingDailyTasks.h"
#include "features/tasks/kinds/OneOffDailyTasks.h"
#include "services/backend/ProgressSystem.h"

namespace purrlark {
namespace {

/// The day of the month and the three kinds, as in "18@4@0@-1".
constexpr std::string_view TasksKey = "DailyTasksInfo";
// Fills the slots when fewer than three kinds are offered. It is no DailyTaskKind, so
// StoredKinds() skips it on reading.
constexpr int EmptySlot = -1;

/// Nothing when the stored set is of another day, or cannot be read.
std::optional<std::vector<DailyTaskKind>> StoredKinds() {
    std::istringstream text(Preferences::GetString(TasksKey));
    if (int day = 0; !(text >> day) || day != Clock::Now().Day()) {
        return std::nullopt;
    }
    std::vector<DailyTaskKind> kinds;
    for (std::size_t slot = 0; slot < DailyTasksManager::TasksPerDay; ++slot) {
        int number = EmptySlot;
        if (text.get() != '@' || !(text >> number)) {
            return std::nullopt;
        }
        // On the 18th, "18@4@0@-1" gives FeedCats and CatTap. An unknown number or a repeat costs
        // only its own slot, whereas a missing separator or number above gives up the whole set.
        if (const auto kind = static_cast<DailyTaskKind>(number); !EnumName(kind).empty() && !Contains(kinds, kind)) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

} // namespace

void DailyTasksManager::Wake() {
    // Only the manager whose claim succeeds subscribes, so one replaced save does not reload the
    // tasks through several managers.
    if (ClaimPersistent()) {
        random = RandomSource(Random::Decoration().Next());
        ProgressSystem::OnProgressReplaced.Add(this, &DailyTasksManager::ReloadSyncedTasks);
    }
}

void DailyTasksManager::Start() {
    LoadSavedTasksInfo();
    for (const auto& task : currentTasks) {
        task->Initialize([this](DailyTask& rewarded) { OnTaskRewarded(rewarded); });
    }
    // Catches a set whose tasks were all paid earlier without the prize being marked. If it was
    // marked today, the stored day stops a second one.
    CheckForBigPrize();
}

void DailyTasksManager::OnApplicationPause(bool isPaused) {
    // Before the start there is no set yet, and saving would store an empty one for the day.
    if (isPaused && !currentTasks.empty()) {
        SaveProgress();
    }
}

void DailyTasksManager::LoadSavedTasksInfo() {
    // A stored set without a single usable kind still counts as stored; only nullopt leads to a
    // new draw.
    if (const auto stored = StoredKinds()) {
        CreateTasks(*stored);
        return;
    }
    std::vector<DailyTaskKind> kinds = OfferedKinds();
    if (kinds.size() > TasksPerDay) {
        // Shuffling and then cutting draws without repeats: of eight offered kinds, three
        // different ones remain. With three or fewer, all are taken in enum order.
        Shuffle(kinds, random);
        kinds.resize(TasksPerDay);
    }
    CreateTasks(kinds);
    // Without this, a restart on the same day could draw other tasks.
    SaveProgress();
}

std::vector<DailyTaskKind> DailyTasksManager::OfferedKinds() const {
    // Must follow the order of DailyTaskKind, whose number is the index used below. A kind added
    // to the enum but not here makes at() throw.
    const std::array unlockLevels{settings.catTapLvlOpen,       settings.starCollectLvlOpen,
                                  settings.firstAttemptLvlOpen, settings.marksCollectLvlOpen,
                                  settings.feedCatsLvlOpen,     settings.extraMarksCollectLvlOpen,
                                  settings.butterflyLvlOpen,    settings.findObjectLvlOpen};
    const int level = SerializeManager::GetLastOpenedIndex();
    std::vector<DailyTaskKind> kinds = EnumValues<DailyTaskKind>();
    // The unlock level itself is enough: at 10, a task set to 10 is offered and one set to 11 is
    // not.
    std::erase_if(kinds, [&](DailyTaskKind kind) { return level < unlockLevels.at(ToIndex(kind)); });
    return kinds;
}

void DailyTasksManager::CreateTasks(const std::vector<DailyTaskKind>& taskIDs) {
    for (const DailyTaskKind kind : taskIDs) {
        currentTasks.push_back(CreateTask(kind));
    }
}

// Find<Task>() casts on the strength of the kind alone, so each case must build the class whose
// Kind is that value. The kinds that draw something for the day also get the manager's random
// source.
std::unique_ptr<DailyTask> DailyTasksManager::CreateTask(DailyTaskKind kind) {
    switch (kind) {
    case DailyTaskKind::CatTap:
        return std::make_unique<CatTapDailyTask>(settings.catTapAimCount, settings.catTapFishAward);
    case DailyTaskKind::StarCollect:
        return std::make_unique<StarCollectDailyTask>(settings.starCollectAimCount, settings.starCollectFishAward);
    case DailyTaskKind::FirstAttempt: return std::make_unique<FirstAttemptDailyTask>(settings.firstAttemptFishAward);
    case DailyTaskKind::MarksCollect:
        return std::make_unique<MarksCollectDailyTask>(settings.marksCollectAimCount, settings.marksCollectFishAward,
                                                       settings.marksType, random);
    case DailyTaskKind::FeedCats:
        return std::make_unique<FeedCatsDailyTask>(settings.feedCatsAimCount, settings.feedCatsFishAward);
    case DailyTaskKind::ExtraMarksCollect:
        return std::make_unique<ExtraMarksCollectDailyTask>(settings.extraMarksCollect, random);
    case DailyTaskKind::Butterfly: return std::make_unique<ButterflyDailyTask>(settings.butterflyFishAward);
    case DailyTaskKind::FindObject: return std::make_unique<FindObjectDailyTask>(settings.findObjectFishAward);
    }
    // StoredKinds() drops numbers that name no kind, so a damaged preference does not lead here.
    throw std::out_of_range("no such kind of task");
}

// A cloud save carries only these kinds. The others must keep what they have counted in memory.
void DailyTasksManager::ReloadSyncedTasks() {
    for (const DailyTaskKind kind : {DailyTaskKind::CatTap, DailyTaskKind::StarCollect, DailyTaskKind::FirstAttempt}) {
        if (DailyTask* task = Find(kind)) {
            task->ReloadProgress();
        }
    }
    // The records just loaded may already be marked as paid, so the whole set is looked at again.
    CheckForBigPrize();
}

void DailyTasksManager::SaveProgress() const {
    std::array kinds{EmptySlot, EmptySlot, EmptySlot};
    for (std::size_t slot = 0; const auto& task : currentTasks) {
        task->SaveProgress();
        kinds.at(slot++) = ToIndex(task->kind);
    }
    // Two tasks, FeedCats and CatTap, give "18@4@0@-1" on the 18th. The day is that of the save,
    // so saving after midnight carries the same kinds over into the new day.
    Preferences::SetString(TasksKey, fmt::format("{}@{}@{}@{}", Clock::Now().Day(), kinds[0], kinds[1], kinds[2]));
}

void DailyTasksManager::ClearCurrentTaskEvents() const {
    for (const auto& task : currentTasks) {
        // OnRewarded keeps its listeners, because the manager still has to hear of payments.
        task->OnCompleted.Clear();
    }
}

// Renews the record before handing the task out, since isCompleted() and GetGotCount() ignore its
// day. Otherwise a task finished yesterday would turn away today's reports.
DailyTask* DailyTasksManager::Find(DailyTaskKind kind) const {
    const auto* found = FindBy(currentTasks, kind, &DailyTask::kind);
    if (found == nullptr) {
        return nullptr;
    }
    (*found)->RenewIfExpired();
    return found->get();
}

template <class Task, class... Args>
void DailyTasksManager::Register(Args... args) {
    if (Task* task = FindActive<Task>()) {
        task->RegisterProgress(args...);
    }
}

void DailyTasksManager::RegisterCatTap(int id) {
    Register<CatTapDailyTask>(id);
}

void DailyTasksManager::RegisterStars(int lvlId, int starsCount) {
    Register<StarCollectDailyTask>(lvlId, starsCount);
}

void DailyTasksManager::RegisterFirstAttempt() {
    Register<FirstAttemptDailyTask>();
}

void DailyTasksManager::RegisterMarks(SimpleMarkType markType) {
    Register<MarksCollectDailyTask>(markType);
}

void DailyTasksManager::RegisterFeedCats() {
    Register<FeedCatsDailyTask>();
}

void DailyTasksManager::RegisterExtraMarks(ExtraMarkType markType) {
    Register<ExtraMarksCollectDailyTask>(markType);
}

void DailyTasksManager::RegisterButterfly() {
    Register<ButterflyDailyTask>();
}

void DailyTasksManager::RegisterFindObject() {
    Register<FindObjectDailyTask>();
}

} // namespace purrlark

#pragma once

#include "features/tasks/DailyTaskSettings.h"
#include "features/tasks/kinds/StoredDailyTask.h"

namespace purrlark {

class RandomSource;
enum class ExtraMarkType;
enum class SimpleMarkType;

/// A task that counts what happens in levels. It counts in memory, as a level reports many times a second.
template <DailyTaskKind OwnKind, class Progress>
class CountingDailyTask : public StoredDailyTask<OwnKind, Progress> {
public:
    CountingDailyTask(int aim, int goldfish, bool forceNew = false)
        : StoredDailyTask<OwnKind, Progress>(aim, goldfish, forceNew) {}

    int GetGotCount() const override { return this->progress.length; }
    void RegisterProgress() { ++this->progress.length; }
};

using FeedCatsDailyTask = CountingDailyTask<DailyTaskKind::FeedCats, FeedCatsProgress>;

class StarCollectDailyTask final : public CountingDailyTask<DailyTaskKind::StarCollect, StarCollectProgress> {
public:
    using CountingDailyTask::CountingDailyTask;

    /// Before the victory is stored: only stars beyond the level's best count.
    void RegisterProgress(int levelId, int starCount) { progress.Add(levelId, starCount); }
};

/// Clear so many pieces of one food, which is drawn once a day.
class MarksCollectDailyTask final : public CountingDailyTask<DailyTaskKind::MarksCollect, MarksCollectProgress> {
public:
    MarksCollectDailyTask(int aim, int goldfish, DailyTaskSimpleMarkType choice, RandomSource& random);

    SimpleMarkType MarkType{};

    static std::vector<SimpleMarkType> Foods(DailyTaskSimpleMarkType choice);
    static SimpleMarkType RandomType(DailyTaskSimpleMarkType choice, RandomSource& random);

    void RegisterProgress(SimpleMarkType cleared);
    /// The food stays.
    void Recreate() override;
};

/// Make so many specials of one variant, which is drawn once a day.
class ExtraMarksCollectDailyTask final
    : public CountingDailyTask<DailyTaskKind::ExtraMarksCollect, ExtraMarksCollectProgress> {
public:
    ExtraMarksCollectDailyTask(const std::vector<DailyTaskSettings::ExtraMarksTask>& variants, RandomSource& random);

    DailyTaskExtraMarkType MarkType{};
    Sprite markSprite;

    void RegisterProgress(ExtraMarkType made);
    /// The variant stays.
    void Recreate() override;
};

} // namespace purrlark

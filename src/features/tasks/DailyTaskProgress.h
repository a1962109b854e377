#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/storage/DataFolder.h"

namespace purrlark {

/// What every daily task keeps of its day. A new record is today's.
struct DailyTaskProgress {
    /// The day of the month on which the record was made.
    int dateDay = Clock::Now().Day();
    bool isRewarded = false;
    bool hasSeen = false;

    PURRLARK_RECORD(dateDay, isRewarded, hasSeen)
};

/// Gives each kind's record its file.
template <class Progress>
struct StoredTaskProgress : DailyTaskProgress {
    /// Without a file, a new record that is saved at once.
    static Progress ReadProgressFromJSON() { return DataFolder::LoadOrCreate<Progress>(Progress::FileName); }

    bool SaveToJSON() const { return DataFolder::Save(Progress::FileName, static_cast<const Progress&>(*this)); }
};

struct CatTapProgress : StoredTaskProgress<CatTapProgress> {
    static constexpr std::string_view FileName = "CatTapDailyTaskProgress.json";

    std::vector<int> tappedCatsId;
    /// For each cat placed on the map: which cat it is, and at which of the city's points.
    std::vector<int> catsId;
    std::vector<int> pointsId;
    int cityID = 0;

    /// False for a cat that was already tapped.
    bool Add(int id);
    int Length() const { return static_cast<int>(tappedCatsId.size()); }

    void Fields(Archive& archive) {
        DailyTaskProgress::Fields(archive);
        PURRLARK_FIELDS(archive, tappedCatsId, catsId, pointsId, cityID);
    }
};

struct StarCollectProgress : StoredTaskProgress<StarCollectProgress> {
    static constexpr std::string_view FileName = "StarCollectDailyTaskProgress.json";

    /// Stars gained.
    int length = 0;

    /// Counts and saves the stars beyond the level's best, so call it before the result is stored. False for none.
    bool Add(int levelId, int starCount);

    void Fields(Archive& archive) {
        DailyTaskProgress::Fields(archive);
        PURRLARK_FIELDS(archive, length);
    }
};

struct FirstAttemptProgress : StoredTaskProgress<FirstAttemptProgress> {
    static constexpr std::string_view FileName = "FirstAttemptDailyTaskProgress.json";

    bool wasDone = false;

    void Fields(Archive& archive) {
        DailyTaskProgress::Fields(archive);
        PURRLARK_FIELDS(archive, wasDone);
    }
};

struct MarksCollectProgress : StoredTaskProgress<MarksCollectProgress> {
    static constexpr std::string_view FileName = "MarksCollectDailyTaskProgress.json";

    /// Pieces cleared.
    int length = 0;
    /// The day's SimpleMarkType; -1 until it is drawn.
    int markType = -1;

    void Fields(Archive& archive) {
        DailyTaskProgress::Fields(archive);
        PURRLARK_FIELDS(archive, length, markType);
    }
};

struct FeedCatsProgress : StoredTaskProgress<FeedCatsProgress> {
    static constexpr std::string_view FileName = "FeedCatsDailyTaskProgress.json";

    /// Cats fed.
    int length = 0;

    void Fields(Archive& archive) {
        DailyTaskProgress::Fields(archive);
        PURRLARK_FIELDS(archive, length);
    }
};

struct ExtraMarksCollectProgress : StoredTaskProgress<ExtraMarksCollectProgress> {
    static constexpr std::string_view FileName = "ExtraMarksCollectDailyTaskProgress.json";

    /// Specials made.
    int length = 0;
    /// The day's DailyTaskExtraMarkType; -1 until it is drawn.
    int extraMarkType = -1;
    /// Which of the settings' variants was drawn.
    int typeIndex = 0;

    void Fields(Archive& archive) {
        DailyTaskProgress::Fields(archive);
        PURRLARK_FIELDS(archive, length, extraMarkType, typeIndex);
    }
};

struct ButterflyProgress : StoredTaskProgress<ButterflyProgress> {
    static constexpr std::string_view FileName = "ButterflyDailyTaskProgress.json";

    bool wasDone = false;

    void Fields(Archive& archive) {
        DailyTaskProgress::Fields(archive);
        PURRLARK_FIELDS(archive, wasDone);
    }
};

struct FindObjectProgress : StoredTaskProgress<FindObjectProgress> {
    static constexpr std::string_view FileName = "FindObjectDailyTaskProgress.json";

    bool wasDone = false;
    /// What is hidden, and at which of the city's points; -1 until they are drawn.
    int prefabIndex = -1;
    int spawnPointIndex = -1;
    int cityID = 0;

    void Fields(Archive& archive) {
        DailyTaskProgress::Fields(archive);
        PURRLARK_FIELDS(archive, wasDone, prefabIndex, spawnPointIndex, cityID);
    }
};

} // namespace purrlark

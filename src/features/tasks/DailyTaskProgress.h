#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "data/types/City.h"
#include "engine/core/Clock.h"
#include "engine/storage/DataFolder.h"

namespace purrlark {

/// What every daily task keeps of its day. A new record is today's.
struct DailyTaskProgress {
    /// The day of the month on which the record was made.
    int dateDay = Clock::Now().Day();
    bool isRewarded = false;
    bool hasSeen = false;

    void Fields(Archive& archive) {
        PURRLARK_BOUNDED(archive, dateDay, 1, 31);
        PURRLARK_FIELDS(archive, isRewarded, hasSeen);
    }

protected:
    /// For a count, or an index that is checked against the settings wherever it is used.
    static constexpr Bounds NoneOrMore{0, std::numeric_limits<int>::max()};
    /// For an index that is -1 until it is drawn.
    static constexpr Bounds UndrawnOrMore{-1, std::numeric_limits<int>::max()};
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
        archive.Field("tappedCatsId", tappedCatsId, NoneOrMore);
        archive.Field("catsId", catsId, NoneOrMore);
        archive.Field("pointsId", pointsId, NoneOrMore);
        PURRLARK_BOUNDED(archive, cityID, 0, CityCount - 1);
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
        archive.Field("length", length, NoneOrMore);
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
        archive.Field("length", length, NoneOrMore);
        archive.Field("markType", markType, UndrawnOrMore);
    }
};

struct FeedCatsProgress : StoredTaskProgress<FeedCatsProgress> {
    static constexpr std::string_view FileName = "FeedCatsDailyTaskProgress.json";

    /// Cats fed.
    int length = 0;

    void Fields(Archive& archive) {
        DailyTaskProgress::Fields(archive);
        archive.Field("length", length, NoneOrMore);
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
        archive.Field("length", length, NoneOrMore);
        archive.Field("extraMarkType", extraMarkType, UndrawnOrMore);
        archive.Field("typeIndex", typeIndex, NoneOrMore);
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
        archive.Field("wasDone", wasDone);
        archive.Field("prefabIndex", prefabIndex, UndrawnOrMore);
        archive.Field("spawnPointIndex", spawnPointIndex, UndrawnOrMore);
        PURRLARK_BOUNDED(archive, cityID, 0, CityCount - 1);
    }
};

} // namespace purrlark

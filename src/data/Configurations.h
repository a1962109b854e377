#pragma once

#include <optional>
#include <string>

namespace purrlark {

struct BonusHistory;
struct CatTapProgress;
struct CommonSettings;
struct DailyRewardHistory;
struct FirstAttemptProgress;
struct LevelSettings;
struct ProgressFile;
struct PromoHistory;
struct RateGameHistory;
struct StarCollectProgress;
struct SuperCatCatalog;
struct TutorCatHistory;

/// Loads the game's records, afresh on every call. Include the header of the record that you ask for.
class Configurations {
public:
    /// "levels/Level_7.json"; the default level's for an index of zero or less.
    static std::string LevelPath(int levelIndex);
    /// One of the campaign's levels or of the bonus city's.
    static bool IsLevel(int levelIndex);

    // Shipped files. One that is missing or faulty throws a DataError; so does a level laid over a shipped one that the
    // check would refuse.
    static LevelSettings GetLevelSettings(int levelIndex);
    static CommonSettings GetCommonSettings();

    // Saves. A damaged one is moved aside and counts as missing; for a missing one a new record is written.
    static ProgressFile GetProgressFile();
    static RateGameHistory GetRateGameHistory();
    static BonusHistory GetBonusHistory();
    static PromoHistory GetPromoHistory();
    static SuperCatCatalog GetSuperCatCatalogHistory();
    static TutorCatHistory GetTutorCatHistory();

    // Saves whose owners start afresh when there is none.
    static std::optional<DailyRewardHistory> GetDailyRewardHistory();
    static std::optional<CatTapProgress> GetCatTapDailyProgress();
    static std::optional<FirstAttemptProgress> GetFirstAttemptDailyProgress();
    static std::optional<StarCollectProgress> GetStarCollectDailyProgress();
};

} // namespace purrlark

/*
 * Checks how results, opened levels and cities are stored, repaired when a save makes no sense,
 * and restored from a snapshot. Most tests write a save, let the game or Configurations read it,
 * and compare both the value returned and the file left on disk. SerializeManager holds the
 * current level as shared static state, so SetLevelIndex has to come before Finish. Damaged files
 * are expected to survive beside the mended ones under a .bad suffix.
 */
#include <gmock/gmock.h>

#include "data/Configurations.h"
#include "data/progress/FullProgress.h"
#include "data/progress/RateGameHistory.h"
#include "data/progress/SerializeManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "platform/Platform.h"
#include "support/GameTest.h"

namespace purrlark {
namespace {

using testing::ElementsAre;

class ProgressTest : public GameTest {
protected:
    /// Starts the game on that save, as far as the map.
    void StartWith(const ProgressFile& progress) {
        // The save and the stage are written before UntilScene, so that the way to the map already
        // reads them. Stage 2 skips the intro.
        game();
        progress.SaveToJSON();
        Preferences::SetInt("notFirstStart", 2);
        game().UntilScene("MainMap");
    }

    // Ends the current level the way play does and returns the progress as it is then stored. A
    // score of 0 is a defeat: it opens no level but still goes into the history.
    static ProgressFile Finish(int score, int stars) {
        if (score > 0) {
            SerializeManager::UnlockNextLevels();
        }
        SerializeManager::AddAndSaveNewLevelHistory({SerializeManager::levelIndex(), score, stars});
        return Configurations::GetProgressFile();
    }
};

TEST_F(ProgressTest, KeepsTheBestResultAndCountsDefeats) {
    StartWith({});
    SerializeManager::SetLevelIndex(1, {2}, false, false);
    // The four numbers are index, score, stars and defeat count.
    EXPECT_THAT(Finish(0, 0).levelsHistory, ElementsAre(LevelHistory{1, 0, 0, 1}));
    // With true as the second argument, a level that was merely lost does not count as having a
    // history.
    EXPECT_FALSE(SerializeManager::ContainsHistory(1, true));
    Finish(800, 3);
    Finish(900, 3);

    // A weaker win changes nothing: 900 points and three stars stay, as does the one defeat. Level
    // 1 is listed once among the three-star levels although it earned them twice.
    const ProgressFile saved = Finish(700, 2);
    EXPECT_THAT(saved.levelsHistory, ElementsAre(LevelHistory{1, 900, 3, 1}));
    EXPECT_THAT(saved.threeStarIndexes, ElementsAre(1));
    EXPECT_THAT(saved.openLevelIndexes, ElementsAre(1, 2));
    EXPECT_EQ(Preferences::GetInt("MaxDefeatsCountOnOneLevel"), 1);
}

TEST_F(ProgressTest, ACitysLastLevelOpensTheNextCityOnce) {
    StartWith({});
    // The arguments are the level, the levels its victory opens, whether it is the last of its
    // city, and whether it belongs to the bonus city.
    SerializeManager::SetLevelIndex(30, {31}, true, false);
    Finish(100, 1);
    EXPECT_TRUE(SerializeManager::nextCityOpened);
    // Winning the last level a second time must not add city 1 again.
    EXPECT_THAT(Finish(100, 1).openCitiesIndexes, ElementsAre(0, 1));

    // City 9 is the last one: from 8 there is one more to add, and after that the call returns
    // false and leaves the list alone.
    ProgressFile atTheEnd({8}, {});
    EXPECT_TRUE(atTheEnd.AddNextCity());
    EXPECT_FALSE(atTheEnd.AddNextCity());
    EXPECT_THAT(atTheEnd.openCitiesIndexes, ElementsAre(8, 9));
}

TEST_F(ProgressTest, OnlyAVictoryOnItsLastLevelResetsTheBonusCity) {
    ProgressFile progress({0}, {1, 1001, 1030, 2});
    progress.levelsHistory = {{1, 50, 1}, {1001, 500, 3}};
    StartWith(progress);
    SerializeManager::SetLevelIndex(1030, {}, true, true);

    // The defeat is added to the two stored results, and nothing is reset yet.
    EXPECT_EQ(Finish(0, 0).levelsHistory.size(), 3u);
    EXPECT_TRUE(SerializeManager::LevelIsOpen(1030));

    const ProgressFile saved = Finish(900, 3);
    // The reset takes out 1001 and 1030 and then opens 1001 anew, which is why it now stands last.
    // The results of both levels go too, including the win that caused the reset, and with them
    // their three stars.
    EXPECT_THAT(saved.openLevelIndexes, ElementsAre(1, 2, 1001));
    EXPECT_THAT(saved.levelsHistory, ElementsAre(LevelHistory{1, 50, 1}));
    EXPECT_THAT(saved.threeStarIndexes, testing::IsEmpty());
}

TEST_F(ProgressTest, AnOldSaveCatchesUpOnItsAchievements) {
    ProgressFile progress({0, 1, 2}, {1, 2});
    // The save has a three-star result but no threeStarIndexes; the start has to fill them in from
    // the history.
    progress.levelsHistory = {{1, 900, 3}};
    StartWith(progress);

    const AchievementBoard& board = Platform::Current().achievements;
    EXPECT_TRUE(board.IsUnlocked("city_village") && board.IsUnlocked("city_london"));
    EXPECT_FALSE(board.IsUnlocked("city_new_york"));
    EXPECT_THAT(Configurations::GetProgressFile().threeStarIndexes, ElementsAre(1));
}

TEST_F(ProgressTest, AFileFromBeforeCitiesGetsTheFirstOne) {
    game();
    DataFolder::Write(ProgressFile::FileName, R"({"openLevelIndexes": [1, 2]})");
    EXPECT_EQ(Configurations::GetProgressFile(), ProgressFile({0}, {1, 2}));
    // The added city is written back to the file, not just returned.
    EXPECT_THAT(ReadFile(DataFolder::Path(ProgressFile::FileName)), testing::HasSubstr("openCitiesIndexes"));
}

TEST_F(ProgressTest, WhatNoPlayCouldLeaveIsRepairedOnLoadAndWhatIsValidStays) {
    // In the first row 271 is dropped and city 0 added; level 1 is opened as the first level, 2
    // because level 1 was won and 32 because 31 was. In the second row the wins on 270 and 1030
    // open nothing, as 271 and 1031 are no levels. Entries that remain keep their order, and a
    // missing 0 or 1 goes to the front.
    const struct {
        const char* stored;
        std::vector<int> cities;
        std::vector<int> levels;
    } rows[] = {
        // Unknown cities, and no level at all though two were won.
        {R"({"openCitiesIndexes": [271, 1], "openLevelIndexes": [],
             "levelsHistory": [{"index": 1, "score": 50, "stars": 1}, {"index": 31, "score": 70, "stars": 2},
                               {"index": 32, "score": 0, "stars": 0, "defeatCount": 4}]})",
         {0, 1},
         {1, 2, 32}},
        // A locked city is still a city. Repeats, and what is no level, go.
        {R"({"openCitiesIndexes": [7, 1, 7], "openLevelIndexes": [20, 20, 5000, -3, -2147483648, 31, 20, 1031],
             "levelsHistory": [{"index": 270, "score": 50, "stars": 1}, {"index": 1030, "score": 9, "stars": 1}]})",
         {0, 7, 1},
         {1, 20, 31}},
        // The bonus city's first level is open without being stored.
        {R"({"openCitiesIndexes": [0, 1, 9], "openLevelIndexes": [1, 2, 1002, 3],
             "levelsHistory": [{"index": 1, "score": 50, "stars": 1}, {"index": 1001, "score": 9, "stars": 1}]})",
         {0, 1, 9},
         {1, 2, 1002, 3}},
    };
    game();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored);
        DataFolder::Write(ProgressFile::FileName, row.stored);
        const ProgressFile repaired = Configurations::GetProgressFile();
        EXPECT_EQ(repaired.openCitiesIndexes, row.cities);
        EXPECT_EQ(repaired.openLevelIndexes, row.levels);
        // The repair must not drop results, so their number is compared with that of the plain
        // parsed text.
        EXPECT_EQ(repaired.levelsHistory.size(), FromJson<ProgressFile>(row.stored, "row").levelsHistory.size());
        EXPECT_EQ(DataFolder::Load<ProgressFile>(ProgressFile::FileName), repaired);
    }
}

TEST_F(ProgressTest, AValueOfTheWrongTypeCostsOnlyItselfAndTheFileIsKept) {
    // The byte \xff, which is not valid UTF-8, needs a literal of its own because a raw string
    // takes no escapes.
    const std::string damaged = R"({"openCitiesIndexes": [0, "1", 1], "three)"
                                "\xff"
                                R"(": [],
        "openLevelIndexes": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, "x", 13],
        "threeStarIndexes": {"1": true},
        "levelsHistory": [{"index": 1, "score": 50, "stars": 3}, {"index": 2, "score": "50"}, 7,
                          {"index": 3, "score": -1, "stars": 99}, {"index": 12, "score": 80, "stars": 2}]})";
    game();
    DataFolder::Write(ProgressFile::FileName, damaged);
    const ProgressFile read = Configurations::GetProgressFile();

    // The string "1" and the "x" are left out while the numbers around them stay, 13 included. In
    // the history the bare 7 goes, and so does the entry with score -1 and 99 stars.
    ProgressFile expected({0, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    // The second entry loses only its score.
    expected.levelsHistory = {{1, 50, 3}, {2, 0, 0}, {12, 80, 2}};
    EXPECT_EQ(read, expected);
    EXPECT_EQ(DataFolder::Load<ProgressFile>(ProgressFile::FileName), expected);
    // The path's += appends without a separator, so the copy lies beside the save. It must match
    // the damaged text byte for byte.
    EXPECT_EQ(ReadFile(DataFolder::Path(ProgressFile::FileName) += ".bad"), damaged);
}

TEST_F(ProgressTest, AMapOnADamagedSaveLeadsBackToTheFirstLevel) {
    // News of a city that an earlier game in this process opened would cover the map.
    SerializeManager::nextCityOpened = false;
    game();
    DataFolder::Write(ProgressFile::FileName, R"({"openCitiesIndexes": [271, 1], "openLevelIndexes": []})");
    // Makes the map open on city 1, so PreviousCity has to lead to city 0, which the stored save
    // lacks. Level 1 is not stored as open either; both come from the repair.
    Preferences::SetInt("CityIndex", 1);
    Preferences::SetInt("notFirstStart", 2);
    Run("until scene MainMap\nclick PreviousCity\nclick Level_1\nclick Play\nuntil scene Level");
}

TEST_F(ProgressTest, ASnapshotRestoresWhatItHoldsAndLeavesTheRest) {
    game();
    ProgressFile({0}, {1, 2, 3}).SaveToJSON();
    SuperCatCatalog().AddCard(SuperCatType::Emma, 2);
    Preferences::SetInt("PlayerWasOnSuperCatScene", 1);
    // The compact style matters for the next check, which expects no space after the colon.
    const std::string document = ToJson(FullProgress::Capture(90), JsonStyle::Compact);
    EXPECT_THAT(document, testing::HasSubstr(R"("playerWasOnSuperCatScene":1)"));

    // Overwrites what was captured with empty values, so that whatever is found later must come
    // from the snapshot.
    ProgressFile().SaveToJSON();
    SuperCatCatalog().SaveToJSON();
    // Stored only after the capture, so the snapshot knows nothing of it and the restore has to
    // leave id 4 in place.
    DailyRewardHistory().Set(4, Clock::Now(), true);
    Preferences::DeleteAll();
    EXPECT_TRUE(FromJson<FullProgress>(document, "cloud").SaveToLocal());

    EXPECT_THAT(Configurations::GetProgressFile().openLevelIndexes, ElementsAre(1, 2, 3));
    EXPECT_EQ(Configurations::GetSuperCatCatalogHistory().GetCardCount(SuperCatType::Emma), 2);
    EXPECT_EQ(Configurations::GetDailyRewardHistory().value().lastId, 4);
    EXPECT_EQ(Preferences::GetInt("PlayerWasOnSuperCatScene"), 1);
    // No test step set this key: the snapshot carried the default of 5 for it.
    EXPECT_EQ(Preferences::GetInt("LifesCount"), 5);

    // The placeholders of absent keys are stored, but read as absent.
    EXPECT_EQ(Preferences::GetString("bonusCityExpireDate"), "01/01/0001 00:00:00");
    EXPECT_FALSE(StoredBonusCityExpireDate());
    EXPECT_FALSE(Preferences::GetDate("lastLifesUpdateTime"));
    EXPECT_EQ(StoredCurrentSuperCat(), SuperCatType::Frank);
}

// Each parameter is the complete content written to the save files.
class DamagedSaves : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(DamagedSaves, AreKeptAsideAndTheGameStarts) {
    const std::string_view names[] = {"Preferences.json",           ProgressFile::FileName,
                                      RateGameHistory::FileName,    BonusHistory::FileName,
                                      PromoHistory::FileName,       SuperCatCatalog::FileName,
                                      TutorCatHistory::FileName,    DailyRewardHistory::FileName,
                                      CatTapProgress::FileName,     FirstAttemptProgress::FileName,
                                      StarCollectProgress::FileName};
    for (const std::string_view name : names) {
        // Written before the game starts, so that its first read already meets the damage.
        WriteFileAtomically(dataFolder.Path() / name, GetParam());
    }
    game().UntilScene("Ship");
    // A file is set aside when it is read. These two calls read the saves that the start itself
    // may not have touched.
    FullProgress::Capture(0);
    Configurations::GetRateGameHistory();

    for (const std::string_view name : names) {
        EXPECT_EQ(ReadFile(DataFolder::Path(name) += ".bad"), GetParam()) << name;
    }
    // A fresh default save has taken the place of the damaged one.
    EXPECT_EQ(DataFolder::Load<ProgressFile>(ProgressFile::FileName), ProgressFile());
}

// Names the parameters by position, so this list must keep the order and number of the values
// below; at() throws for an index beyond it.
std::string NameOfDamage(const testing::TestParamInfo<std::string>& damage) {
    return std::array{"Empty", "Truncated", "WronglyTyped"}.at(damage.index);
}

// The last text is valid JSON, but an array where the saves are objects, so it gets past the
// syntax and fails on the type.
INSTANTIATE_TEST_SUITE_P(Startup, DamagedSaves, testing::Values("", R"({"openLevelIndexes": [1, )", "[1, 2]"),
                         NameOfDamage);

} // namespace
} // namespace purrlark

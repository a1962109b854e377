/*
 * Checks how records of played games become a balanced level file, both by direct calls to
 * TestingSystem and through the form of the testing scene. SetUp brings each test to that form on
 * a data folder of its own, so a balanced file found there comes from the test itself. The last
 * test has the game play for its records instead of making them up.
 */
#include "testing/TestingSystem.h"

#include "data/Configurations.h"
#include "data/debug/DebugControlled.h"
#include "data/level/LevelSettings.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "support/GameTest.h"

namespace purrlark {
namespace {

// The tests need content in which level 18 is played against time and level 19 has a business cat.
constexpr int PlainLevel = 1;
constexpr int TimedLevel = 18;
constexpr int BusinessLevel = 19;

class TestingSystemTest : public GameTest {
protected:
    void SetUp() override {
        game().Launch();
        Scenes::Load("TestingScene");
        game().UntilButton("StartTesting");
    }

    /// Ten victories that took 16 to 25 of the 50 moves, with 1,000 points a move.
    static std::vector<TestingData> Victories() {
        std::vector<TestingData> records;
        for (int used = 25; used >= 16; --used) {
            // Runs from 25,000 points with 25 moves left to 16,000 points with 34 left.
            records.push_back({.scoreBeforeFinalMode = 1000 * used, .stepsBeforeFinalMode = 50 - used});
        }
        return records;
    }

    static std::optional<LevelSettings> Balanced(int level) {
        return DataFolder::Load<LevelSettings>(TestingSystem::BalancedFile(level));
    }
};

TEST_F(TestingSystemTest, TheMoveCountLetsTheAllowedShareFail) {
    const LevelSettings level = Configurations::GetLevelSettings(PlainLevel);
    // Sorted from 25 down, the answers are the first, second, fifth and tenth of the records. With
    // 24 moves, for instance, only the game that took 25 would have failed.
    for (const auto& [defeatPercent, moves] : {std::pair{0, 25}, {20, 24}, {50, 21}, {100, 16}}) {
        EXPECT_EQ(TestingSystem::CalculateStepsOrSeconds(level, Victories(), {}, {.defeatPercent = defeatPercent}),
                  moves);
    }
}

TEST_F(TestingSystemTest, StarsUseTheMovesBeforeTheirModifier) {
    const std::vector<TestingData> records{{.scoreBeforeFinalMode = 12345, .stepsBeforeFinalMode = 35}};
    TestingSystem::CalculateConfiguration(records, {}, {.levelIndex = TimedLevel, .stepsModifier = 1.5f});

    LevelSettings expected = Configurations::GetLevelSettings(TimedLevel);
    // Of 50, 35 were left, so 15 were used: 15 * 1.5 = 22.5, kept as 22.
    expected.DefaultTime = 22;
    // The last star is the record's own 12,345 in whole hundreds, not raised by the 1.5.
    expected.starsCost = {4100, 8100, 12300};
    EXPECT_EQ(Balanced(TimedLevel), expected);
}

TEST_F(TestingSystemTest, UselessRecordsWriteNothing) {
    // The business cat's need comes from the low point, which here is below what any of the games used.
    const std::vector<TestingData> filteredOut{{.stepsBeforeFinalMode = 10, .minimalSteps = 45}};
    EXPECT_FALSE(TestingSystem::CalculateConfiguration(filteredOut, {}, {.levelIndex = BusinessLevel}));
    EXPECT_FALSE(TestingSystem::CalculateConfiguration({}, {}, {.levelIndex = BusinessLevel}));
    Run("press ImportAndCalculate");
    EXPECT_FALSE(Balanced(BusinessLevel) || Balanced(PlainLevel));
    // One for each of the three failed attempts above. It can be set last, as TearDown does the
    // comparing.
    expectedErrors = 3;
}

TEST_F(TestingSystemTest, TheFormRefusesWhatIsNotANumberAndImportsOtherwise) {
    DataFolder::Save(TestingSystem::RecordsFile(PlainLevel), TestingDatas(Victories(), 1));
    Run("press ImportAndCalculate");
    // The same 24 that a share of 20 percent gave for these records above.
    EXPECT_EQ(Balanced(PlainLevel).value().DefaultNumSteps, 24);

    Run("press StepsModifier\ntype x\npress StartTesting\nuntil text “1x” is not a number that fits here.");
    EXPECT_FALSE(TestingSystem::instance->IsActive);
}

TEST_F(TestingSystemTest, TheFormRefusesALevelThatDoesNotExist) {
    Run("press LevelIndex\ntype 9999\npress StartTesting\nuntil text There is no level with that number.");
    EXPECT_FALSE(TestingSystem::instance->IsActive);
}

TEST_F(TestingSystemTest, RecordsVictoriesUntilItHasEnough) {
    DebugControlled::settings.autoPlayMode = true;
    TestingSystem::instance->Initialize(
        {.levelIndex = PlainLevel, .stepsModifier = 1.5f, .timeScale = 2, .testingCount = 2}, {});
    // The first victory of the two wanted leads to another game, the second back to the form.
    for (const char* nextScene : {"LevelLoading", "TestingScene"}) {
        Run("until scene Level\nexpect /level/moves 50");
        EXPECT_EQ(Time::scale, 2);
        game().UntilScene(nextScene);
    }
    EXPECT_EQ(Time::scale, 1);
    EXPECT_EQ(DataFolder::Load<TestingDatas>(TestingSystem::RecordsFile(PlainLevel))->datas.size(), 2u);
    EXPECT_TRUE(Balanced(PlainLevel));
}

} // namespace
} // namespace purrlark

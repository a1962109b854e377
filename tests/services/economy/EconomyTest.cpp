/*
 * Checks lives, coins and boosters against a simulated clock and the stored preferences. The
 * managers keep their state in statics, so tests change it through their calls, or write a
 * preference and have it loaded. Time passes only when a test moves the clock, and lives come back
 * when the restore check runs after that.
 */
#include <limits>

#include "data/types/BonusType.h"
#include "engine/core/Clock.h"
#include "engine/storage/Preferences.h"
#include "gameplay/boosters/BonusManager.h"
#include "services/economy/CoinsManager.h"
#include "services/economy/LifeController.h"
#include "support/GameTest.h"

namespace purrlark {
namespace {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;

class EconomyTest : public GameTest {
protected:
    void SetUp() override {
        game().Launch();
        // On a whole second, as the stored times are, so that a period can be exactly over.
        Clock::Simulate(*DateTime::FromFields(2030, 3, 8, 9));
        LifeController::minutesToRestore = 30;
    }

    // Moving the clock alone restores nothing; the check turns the time passed into lives. Zero
    // seconds runs just the check.
    int LivesAfter(int seconds) {
        game().MoveClock(seconds);
        LifeController::CheckingForRestore();
        return LifeController::LifesCount();
    }

    // Ignores whether a life was really taken, so a count above the lives left ends at zero.
    static void LoseLives(int count) {
        while (count-- > 0) {
            LifeController::Decrement(true);
        }
    }
};

TEST_F(EconomyTest, LivesComeBackOneAPeriodCountedFromTheFirstLoss) {
    // Ten hours at full lives earn no credit: the period starts at the first loss, and one second
    // short of it there are still 5 - 3 = 2.
    EXPECT_EQ(LivesAfter(10 * Hour), 5);
    LoseLives(3);
    EXPECT_EQ(LivesAfter(30 * Minute - 1), 2);
    EXPECT_EQ(LivesAfter(1), 3) << "a life exactly one period old is back";
    // 45 minutes hold one period of 30 and leave 15, which count towards the next life.
    EXPECT_EQ(LivesAfter(45 * Minute), 4);
    EXPECT_EQ(LifeController::DeltaTime.Minutes(), 15);
    EXPECT_EQ(LivesAfter(5 * Hour), 5);
}

TEST_F(EconomyTest, ABadStoredTimeDoesNotHoldLivesUp) {
    // No time, no date, and a date far ahead. The check at zero seconds gives no life for any of
    // them, and a full period from then on gives one.
    for (const char* stored : {"", "soon", "01/01/2999 00:00:00"}) {
        LifeController::ResetLifesStatic();
        LoseLives(5);
        EXPECT_FALSE(LifeController::Decrement(true));
        Preferences::SetString("lastLifesUpdateTime", stored);
        EXPECT_EQ(LivesAfter(0), 0) << stored;
        EXPECT_EQ(LivesAfter(30 * Minute), 1) << stored;
    }
}

TEST_F(EconomyTest, InfiniteLivesLastTwoHours) {
    LoseLives(2);
    LifeController::SetInfiniteMode(true);
    // The two lost lives would be back after an hour anyway, so the refused Decrement is what
    // shows the mode. At exactly 120 minutes it is over and a life can be lost again.
    EXPECT_EQ(LivesAfter(119 * Minute), 5);
    EXPECT_FALSE(LifeController::Decrement(true));
    EXPECT_EQ(LivesAfter(Minute), 5);
    EXPECT_TRUE(LifeController::Decrement(true));
}

TEST_F(EconomyTest, AFullRestoreNeedsItsWholePrice) {
    LifeController::costToRestoreAllLifes = 20;
    LoseLives(5);
    CoinsManager::Add(19);
    // The refusal must leave the 19 coins alone, or one more would not make up the price of 20.
    EXPECT_FALSE(LifeController::TryToRestoreLifesStatic());
    CoinsManager::Add(1);
    EXPECT_TRUE(LifeController::TryToRestoreLifesStatic());
    EXPECT_EQ(Preferences::GetInt("LifesCount"), 5);
    EXPECT_EQ(Preferences::GetInt("CoinsCount"), 0);
    EXPECT_EQ(CoinsManager::GetTotalSpentCount(), 20);
}

TEST_F(EconomyTest, TheWalletRefusesNegativePricesAndNeverWraps) {
    CoinsManager::Add(32);
    EXPECT_FALSE(CoinsManager::Remove(-1));
    EXPECT_TRUE(CoinsManager::Remove(7));
    // Balance and total spent are both scaled, with halves going to the even number: 32 - 7 = 25
    // becomes 12.5 and then 12, while 7 becomes 3.5 and then 4.
    CoinsManager::Denominate(0.5f);
    EXPECT_EQ(CoinsManager::CoinsCount(), 12);
    EXPECT_EQ(CoinsManager::GetTotalSpentCount(), 4);

    constexpr int Most = std::numeric_limits<int>::max();
    // 12 plus the largest int would overflow, so the balance stops at its cap. The total spent
    // stops at the largest int in the same way, and the purchase still succeeds.
    CoinsManager::Add(Most);
    EXPECT_EQ(CoinsManager::CoinsCount(), CoinsManager::MostGoldfish);
    Preferences::SetInt("GoldfishTotalSpent", Most - 1);
    EXPECT_TRUE(CoinsManager::Remove(2));
    EXPECT_EQ(CoinsManager::GetTotalSpentCount(), Most);
}

TEST_F(EconomyTest, AStoredCountThatPlayCannotMakeIsMendedToTheNearest) {
    Preferences::SetInt("LifesCount", 1000);
    Preferences::SetInt("CoinsCount", -5);
    Preferences::SetInt("BombBonusCount", 1'000'000'000);
    Preferences::SetInt("PawBonusCount", std::numeric_limits<int>::min());
    // The values were written behind the managers' backs, so each has to load before its count is
    // mended.
    LifeController::LoadDataFromPlayerPrefs();
    CoinsManager::LoadDataFromPlayerPrefs();
    BonusManager::LoadBonusesCount();
    EXPECT_EQ(LifeController::LifesCount(), LifeController::lifesMaximum());
    EXPECT_EQ(CoinsManager::CoinsCount(), 0);
    EXPECT_EQ(BonusManager::GetBonusCount(BonusType::Bomb), BonusManager::MostOfEach);
    EXPECT_EQ(BonusManager::GetBonusCount(BonusType::Paw), 0);
    // The mended count is also written back, not just held in memory.
    EXPECT_EQ(Preferences::GetInt("LifesCount"), LifeController::lifesMaximum());

    CoinsManager::Add(CoinsManager::MostGoldfish);
    CoinsManager::Add(1);
    BonusManager::Add(BonusType::Bomb, 1);
    EXPECT_EQ(CoinsManager::CoinsCount(), CoinsManager::MostGoldfish);
    EXPECT_EQ(BonusManager::GetBonusCount(BonusType::Bomb), BonusManager::MostOfEach);
}

TEST_F(EconomyTest, BoostersAreAddedToWhatIsStored) {
    Preferences::SetInt("PawBonusCount", 3);
    BonusManager::LoadBonusesCount();
    // All adds 2 to each kind, so the paws go from 3 to 5. None and the negative amount change
    // nothing, so the bombs stay at 2.
    BonusManager::Add(BonusType::All, 2);
    BonusManager::Add(BonusType::None, 5);
    BonusManager::Add(BonusType::Bomb, -1);
    EXPECT_EQ(Preferences::GetInt("PawBonusCount"), 5);
    EXPECT_EQ(Preferences::GetInt("BombBonusCount"), 2);
    EXPECT_EQ(Preferences::GetInt("PurrlarkBonusCount"), 2);
}

} // namespace
} // namespace purrlark

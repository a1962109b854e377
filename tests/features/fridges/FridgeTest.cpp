/*
 * Hands out rewards and follows fridges from the giver to the player's stock: what a fridge holds,
 * when it can be taken, and that it pays once. Several fridges wait in turn, and those not yet
 * taken are kept in UntakenFridges.json, which carries them over a restart. Some tests write that
 * file themselves, to see how much of a damaged one is still paid.
 */
#include <fstream>
#include <set>

#include "engine/storage/DataFolder.h"
#include "features/fridges/FridgeRewardPanel.h"
#include "features/fridges/FridgeSystem.h"
#include "features/rewards/DailyRewardGiver.h"
#include "services/economy/CoinsManager.h"
#include "support/CalendarTest.h"

namespace purrlark {
namespace {

class FridgeTest : public CalendarTest {
protected:
    FridgeTest() {
        // Each minimum equals its maximum, so nothing is left to chance: a fridge holds 70
        // goldfish and 2 paws, and two fridges make 140 and 4.
        UseSettings("FridgeSettings",
                    {{"fishCountMin", 70}, {"fishCountMax", 70}, {"bonusCountMin", 2}, {"bonusCountMax", 2}});
    }

    const DailyReward fridge{5, RewardType::Fridge};
};

TEST_F(FridgeTest, TheGiverPaysEveryKindOfReward) {
    Run("progress 14\nset LifesCount 1\nuntil scene MainMap");
    using enum BonusRewardType;
    // Each count is a different power of ten, so every digit of a total names the reward it came
    // from: bombs are 1 + 10 + 1000 and paws 1 + 100 + 1000. The 5 of kind None must show up
    // nowhere. Lives begin at 1 so that the refill to 5 can be seen.
    DailyRewardGiver::GiveRewards({{1, RewardType::Bonus, BombPaw},
                                   {10, RewardType::Bonus, BombLark},
                                   {100, RewardType::Bonus, PawLark},
                                   {1000, RewardType::Bonus, All},
                                   {5, RewardType::Bonus, None},
                                   {40, RewardType::Goldfish},
                                   {0, RewardType::RestoreLifes}},
                                  true);
    Run(R"(expect /stock/bombs 1011
           expect /stock/paws 1101
           expect /stock/purrlarks 1110
           expect /stock/goldfish 40
           expect /stock/lives 5
           expect /stock/infiniteLives false)");
}

TEST_F(FridgeTest, AMultiplierScalesOnlyWhatIsDrawnAboveTheMinimum) {
    OpenMapAt(14);
    // The curve is a straight line, so the draw gives 1, 2 or 3 paws. Only the part above the
    // minimum is doubled: 1 + 0, 1 + 2 and 1 + 4. Doubling the whole would give 2, 4 and 6.
    FridgeSystem::instance->settings = {.bonusCountMin = 1,
                                        .bonusCountMax = 3,
                                        .bonusCountProbabilityFunction = {{{0, 0}, {1, 1}}},
                                        .pawBonusCountMultiplier = 2};
    std::set<int> paws;
    // A hundred draws make it very unlikely that one of the three counts fails to turn up.
    for (int roll = 0; roll < 100; ++roll) {
        paws.insert(FridgeSystem::instance->GetFridge().pawCount);
    }
    EXPECT_EQ(paws, (std::set{1, 3, 5}));
}

TEST_F(FridgeTest, FridgesOpenInTurnAndEachPaysOnce) {
    OpenMapAt(14);
    std::vector<int> balancesAtAction;
    DailyRewardGiver::onNextFridgeTakeAction = [&] { balancesAtAction.push_back(CoinsManager::CoinsCount()); };
    DailyRewardGiver::GiveRewards({fridge, fridge}, true);

    Run("click TakeFridge");
    // A second press on the fridge just taken, made directly because the script's click might wait
    // for the next one. The goldfish must stay at 70.
    FridgeSystem::instance->rewardPanel->OnTakeButton();
    Run(R"(expect /stock/goldfish 70
           click TakeFridge
           wait 4
           expect /panels []
           expect /stock/goldfish 140
           expect /stock/paws 4)");
    // One entry means that the action ran for the first fridge and not for the second, and its
    // zero that it ran before the goldfish were added.
    EXPECT_EQ(balancesAtAction, std::vector{0});
}

TEST_F(FridgeTest, TheGoodsCanBeTakenOnlyOnceTheyHaveSettledOnTheShelves) {
    OpenMapAt(14);
    DailyRewardGiver::GiveReward(fridge, true);
    // The shelves come with the goldfish that the fridge held.
    Run("until text 70\nlacks /buttons \"TakeFridge\"");
    // The two waits stand 0.05 seconds on either side of the moment when the button appears.
    Run(fmt::format("wait {}\nlacks /buttons \"TakeFridge\"", FridgeRewardPanel::SettlingSeconds - 0.05f));
    Run("wait 0.1\ncontains /buttons \"TakeFridge\"");
}

TEST_F(FridgeTest, QuittingLosesNoFridgeAndRepeatsNone) {
    OpenMapAt(14);
    DailyRewardGiver::GiveReward(fridge, true);
    // Closing the game before the fridge is taken and again after it covers both sides: the first
    // reopening must bring it back, the second must not.
    ReturnAfter({});
    Run("click TakeFridge\nexpect /stock/goldfish 70");
    ReturnAfter({});
    Run("expect /panels []\nexpect /stock/goldfish 70");
}

TEST_F(FridgeTest, AnUntakenFridgeLosesOnlyTheRewardsThatCannotBeRead) {
    OpenMapAt(14);
    // Of the first fridge only the 40 goldfish can be read. The second has no readable reward and
    // is passed over without a stop of its own, so the next press adds the third's 7 and makes 47.
    DataFolder::Write("UntakenFridges.json", R"({"fridges": [
        {"rewards": [{"rewardType": "Goldfish", "count": 40}, {"rewardType": "Goldfish", "count": -5},
                     {"rewardType": "x", "count": 9}, {"rewardType": "Bonus", "bonusType": "Paw", "count": "3"}, 7]},
        {"rewards": [{"rewardType": 99, "count": 1}]},
        {"rewards": [{"rewardType": "Goldfish", "count": 7}]}]})");
    ReturnAfter({});
    Run(R"(until button TakeFridge
           expect /clipped []
           press TakeFridge
           expect /stock/goldfish 40
           expect /stock/paws 0
           until button TakeFridge
           press TakeFridge
           expect /stock/goldfish 47
           until no panels)");
    EXPECT_TRUE(DataFolder::Exists("UntakenFridges.json.bad"));
}

TEST_F(FridgeTest, AnUntakenFridgeThatCannotBeReadCostsOnlyItself) {
    // The stream is a temporary, so the file is complete and closed at the end of this statement,
    // before the game starts and reads it.
    std::ofstream(dataFolder.Path() / "UntakenFridges.json")
        << R"({"fridges": ["x", {"rewards": [{"rewardType": "Goldfish", "count": 70}]}, 7]})";
    OpenMapAt(14);
    Run(R"(click TakeFridge
           wait 4
           expect /panels []
           expect /stock/goldfish 70)");
}

} // namespace
} // namespace purrlark

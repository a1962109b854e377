/*
 * Checks the players' records as they come back from disk: catalogue, boosters, daily tasks and
 * offers. Tests either change a record through its own methods and read it again, or write a
 * damaged file and look at what reading makes of it. A value out of range is brought to the
 * nearest allowed one, an unreadable value falls back to a default, and an entry is dropped only
 * when nothing can be made of it. Every test has a folder of its own, and the cache of earlier
 * reads is emptied first.
 */
#include <gmock/gmock.h>

#include "data/Configurations.h"
#include "data/progress/ProgressFile.h"
#include "data/progress/SerializeManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Storage.h"
#include "engine/storage/TemporaryFolder.h"
#include "features/promo/PromoHistory.h"
#include "features/supercats/SuperCatCatalog.h"
#include "features/tasks/DailyTaskProgress.h"
#include "gameplay/boosters/BonusHistory.h"

namespace purrlark {
namespace {

class SavedRecords : public testing::Test {
protected:
    /// As a run does, forgets what an earlier one read.
    SavedRecords() { SerializeManager::Forget(); }

    // Must stay above storage, which is built from its path and, as the later member, is destroyed
    // before the folder.
    TemporaryFolder folder;
    Storage storage{folder.Path()};
};

TEST_F(SavedRecords, TheCatalogueCyclesThroughTheCatsOwned) {
    using enum SuperCatType;
    SuperCatCatalog catalog;
    // Answers true only for the first card of a cat. Later ones add to the count, so 1 and 2 make
    // the 3 read below.
    EXPECT_TRUE(catalog.AddCard(Leo, 1));
    EXPECT_FALSE(catalog.AddCard(Leo, 2));
    // With a single cat owned there is nothing to step to, and the cat asked about comes back,
    // even one that is not owned.
    EXPECT_EQ(catalog.GetNextCycleCat(Frank, true), Frank);
    catalog.AddCard(Emma, 1);
    catalog.AddCard(Ivan, 1);

    // No save is called here: AddCard has to have stored each change itself for this read to find
    // them.
    catalog = Configurations::GetSuperCatCatalogHistory();
    EXPECT_EQ(catalog.GetCardCount(Leo), 3);
    EXPECT_EQ(catalog.GetNextCycleCat(Ivan, true), Leo);
    // Frank is not owned, yet a step from him reaches an owned cat: Emma forwards, Ivan backwards.
    // From Ivan, the last, the cycle wraps round to Leo.
    EXPECT_EQ(catalog.GetNextCycleCat(Frank, true), Emma);
    EXPECT_EQ(catalog.GetNextCycleCat(Frank, false), Ivan);
}

TEST_F(SavedRecords, ACatLosesOnlyAValueThatCannotBeReadAndOnlyACatOfNoTypeIsLeftOut) {
    using enum SuperCatType;
    // Leo's count is text, so it becomes 0 while his level 2 is kept. Emma's -5 rises to 0 and her
    // 9 falls to the top level. Ivan's count is cut to the most allowed, and his absent level
    // becomes 1. The type "x" is left out, and so is the second Leo, whose 4 cards do not replace
    // the first entry.
    DataFolder::Write(SuperCatCatalog::FileName, R"({"superCats": [
        {"cardCount": "12", "cardLevel": 2, "type": "Leo"}, {"cardCount": -5, "cardLevel": 9, "type": "Emma"},
        {"cardCount": 1000000000, "type": "Ivan"}, {"cardCount": 4, "type": "x"}, {"cardCount": 4, "type": "Leo"}],
        "UseCatCounters": [-2147483648, 3]})");
    const SuperCatCatalog catalog = Configurations::GetSuperCatCatalogHistory();
    ASSERT_EQ(catalog.superCats.size(), 3u);
    // The pair of -1 stands for a cat not in the catalogue; a mended count or level cannot be
    // negative, so the two are never confused.
    const auto card = [&](SuperCatType type) {
        const SuperCatCard* owned = catalog[type];
        return owned != nullptr ? std::pair{owned->cardCount, owned->cardLevel} : std::pair{-1, -1};
    };
    EXPECT_EQ(card(Leo), std::pair(0, 2));
    EXPECT_EQ(card(Emma), std::pair(0, SuperCatCard::MaxLevel));
    EXPECT_EQ(card(Ivan), std::pair(SuperCatCard::MostCards, 1));
    EXPECT_EQ(catalog.UseCatCounters[0], 0);
    EXPECT_EQ(catalog.UseCatCounters[1], 3);
    // Mending leaves a file with .bad added to its name, so the damaged content need not be lost.
    EXPECT_TRUE(DataFolder::Exists(std::string(SuperCatCatalog::FileName) + ".bad"));
    // Reading again must give the same record, so that mending does not shift values a little
    // further each time.
    EXPECT_EQ(ToJson(Configurations::GetSuperCatCatalogHistory()), ToJson(catalog));
}

TEST_F(SavedRecords, ATaskCountOrDayOutsideWhatPlayCanMakeIsMendedToTheNearest) {
    // Day 40 becomes 31, the negative length 0 and the mark type -1. The good isRewarded survives,
    // and the absent hasSeen is filled in as false.
    DataFolder::Write(MarksCollectProgress::FileName,
                      R"({"dateDay": 40, "isRewarded": true, "length": -5, "markType": -2147483648})");
    // Only the negative counter changes; a billion is a count that is left as it is.
    DataFolder::Write(BonusHistory::FileName, R"({"UseBonusCounters": [-5, 1000000000, 2]})");
    const auto marks = MarksCollectProgress::ReadProgressFromJSON();
    EXPECT_EQ(ToJson(marks, JsonStyle::Compact),
              R"({"dateDay":31,"isRewarded":true,"hasSeen":false,"length":0,"markType":-1})");
    EXPECT_EQ(Configurations::GetBonusHistory().UseBonusCounters, (std::vector{0, 1000000000, 2}));
}

TEST_F(SavedRecords, AShortListOfCountersIsFilledUp) {
    // The file has two counters, fewer than the game uses. The list must be filled up on reading,
    // or raising the counter of a later type would go past its end.
    DataFolder::Write(BonusHistory::FileName, R"({"UseBonusCounters": [9, 9]})");
    BonusHistory history = Configurations::GetBonusHistory();
    history.IncreaseBonusTypeCount(BonusType::Paw);
    EXPECT_EQ(history.GetLargerCountBonusName(), "None");
    history.IncreaseBonusTypeCount(BonusType::Purrlark);
    // Reads the history afresh, so it also shows that the increase was stored without a separate
    // save.
    EXPECT_EQ(Configurations::GetBonusHistory().GetLargerCountBonusName(), "Purrlark");
}

TEST_F(SavedRecords, AnOfferIsReplacedInItsPlace) {
    PromoHistory history;
    history.AddOrReplace({.PromoName = "first"});
    history.AddOrReplace({.PromoName = "second"});
    // The replaced offer keeps its first place. Had it been taken out and added at the end, the
    // last name would now be "first".
    history.AddOrReplace({.PromoName = "first", .IsActive = true});
    // Unlike AddOrReplace, Add refuses a name that is already there.
    EXPECT_FALSE(history.Add({.PromoName = "first"}));

    history = Configurations::GetPromoHistory();
    EXPECT_TRUE(history.Get("first")->IsActive);
    EXPECT_EQ(history.GetLastPromoName(), "second");
}

TEST_F(SavedRecords, AnOfferThatCannotBeReadCostsOnlyItself) {
    // The number and the bare string are not offers and are dropped. The good entry between them
    // must survive, so reading cannot stop at the first bad one.
    DataFolder::Write(PromoHistory::FileName, R"({"PromoContainers": [{"PromoName": "first"}, 7,
                                                   {"PromoName": "second", "IsActive": true}, "third"]})");
    const PromoHistory history = Configurations::GetPromoHistory();
    ASSERT_EQ(history.PromoContainers.size(), 2u);
    EXPECT_NE(history.Get("first"), nullptr);
    EXPECT_TRUE(history.Get("second")->IsActive);
}

TEST_F(SavedRecords, TheStarTaskCountsOnlyStarsBeyondALevelsBest) {
    ProgressFile progress;
    // Level 4 has a best of 1 star and level 5 a best of 3. It has to be saved before Add is
    // called, since Add is given only a level and its stars and compares them with the stored
    // best.
    progress.levelsHistory = {{4, 100, 1}, {5, 900, 3}};
    progress.SaveToJSON();
    StarCollectProgress stars;
    stars.dateDay = 10;
    // 2 stars do not beat the best of 3, so nothing is added. On level 4 the 3 stars beat 1 by 2,
    // which is the length stored.
    EXPECT_FALSE(stars.Add(5, 2));
    EXPECT_TRUE(stars.Add(4, 3));
    EXPECT_EQ(ToJson(StarCollectProgress::ReadProgressFromJSON(), JsonStyle::Compact),
              R"({"dateDay":10,"isRewarded":false,"hasSeen":false,"length":2})");
}

} // namespace
} // namespace purrlark

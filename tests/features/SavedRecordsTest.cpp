#include <gmock/gmock.h>

#include "data/Configurations.h"
#include "data/progress/ProgressFile.h"
#include "data/progress/SerializeManager.h"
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

    TemporaryFolder folder;
    Storage storage{folder.Path()};
};

TEST_F(SavedRecords, TheCatalogueCyclesThroughTheCatsOwned) {
    using enum SuperCatType;
    SuperCatCatalog catalog;
    EXPECT_TRUE(catalog.AddCard(Leo, 1));
    EXPECT_FALSE(catalog.AddCard(Leo, 2));
    EXPECT_EQ(catalog.GetNextCycleCat(Frank, true), Frank);
    catalog.AddCard(Emma, 1);
    catalog.AddCard(Ivan, 1);

    catalog = Configurations::GetSuperCatCatalogHistory();
    EXPECT_EQ(catalog.GetCardCount(Leo), 3);
    EXPECT_EQ(catalog.GetNextCycleCat(Ivan, true), Leo);
    EXPECT_EQ(catalog.GetNextCycleCat(Frank, true), Emma);
    EXPECT_EQ(catalog.GetNextCycleCat(Frank, false), Ivan);
}

TEST_F(SavedRecords, AShortListOfCountersIsFilledUp) {
    DataFolder::Write(BonusHistory::FileName, R"({"UseBonusCounters": [9, 9]})");
    BonusHistory history = Configurations::GetBonusHistory();
    history.IncreaseBonusTypeCount(BonusType::Paw);
    EXPECT_EQ(history.GetLargerCountBonusName(), "None");
    history.IncreaseBonusTypeCount(BonusType::Purrlark);
    EXPECT_EQ(Configurations::GetBonusHistory().GetLargerCountBonusName(), "Purrlark");
}

TEST_F(SavedRecords, AnOfferIsReplacedInItsPlace) {
    PromoHistory history;
    history.AddOrReplace({.PromoName = "first"});
    history.AddOrReplace({.PromoName = "second"});
    history.AddOrReplace({.PromoName = "first", .IsActive = true});
    EXPECT_FALSE(history.Add({.PromoName = "first"}));

    history = Configurations::GetPromoHistory();
    EXPECT_TRUE(history.Get("first")->IsActive);
    EXPECT_EQ(history.GetLastPromoName(), "second");
}

TEST_F(SavedRecords, AnOfferThatCannotBeReadCostsOnlyItself) {
    DataFolder::Write(PromoHistory::FileName, R"({"PromoContainers": [{"PromoName": "first"}, 7,
                                                   {"PromoName": "second", "IsActive": true}, "third"]})");
    const PromoHistory history = Configurations::GetPromoHistory();
    ASSERT_EQ(history.PromoContainers.size(), 2u);
    EXPECT_NE(history.Get("first"), nullptr);
    EXPECT_TRUE(history.Get("second")->IsActive);
}

TEST_F(SavedRecords, TheStarTaskCountsOnlyStarsBeyondALevelsBest) {
    ProgressFile progress;
    progress.levelsHistory = {{4, 100, 1}, {5, 900, 3}};
    progress.SaveToJSON();
    StarCollectProgress stars;
    stars.dateDay = 10;
    EXPECT_FALSE(stars.Add(5, 2));
    EXPECT_TRUE(stars.Add(4, 3));
    EXPECT_EQ(ToJson(StarCollectProgress::ReadProgressFromJSON(), JsonStyle::Compact),
              R"({"dateDay":10,"isRewarded":false,"hasSeen":false,"length":2})");
}

} // namespace
} // namespace purrlark

/*
 * Plays one player on two computers in turn: the first makes progress in several features and
 * saves to the cloud folder, the second makes different progress and then loads that save over its
 * own. Features hold their state in memory, so after the load each is made to write again, and the
 * files are read back to see whether the loaded state or the replaced one was written. The steps
 * depend on one another, as the second half checks what the first half saved.
 */
#include "data/Configurations.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "features/promo/PromoHistory.h"
#include "features/rewards/DailyRewardSystem.h"
#include "features/supercats/SuperCatSystem.h"
#include "features/tasks/DailyTaskProgress.h"
#include "features/tasks/DailyTasksManager.h"
#include "features/tutor/TutorCatHistory.h"
#include "features/tutor/TutorCatSystem.h"
#include "support/GameTest.h"

namespace purrlark {
namespace {

/// One player's two computers, which share a cloud folder.
class CloudLoadTest : public GameTest {
protected:
    /// Both are at level 20, where a tutor cat has a gift and there is an offer, with stars to collect today.
    void StartOn(std::string_view computer) {
        // Each computer has a data folder of its own, while the user and the cloud folder are the
        // same for both, which is what lets one load what the other saved. The deployment file has
        // to be in place before the first Run.
        options.dataDir = dataFolder.Path() / computer;
        const Json deployment{{"userId", "tom"}, {"cloudFolder", (dataFolder.Path() / "Cloud").string()}};
        WriteFileAtomically(options.dataDir / "Deployment.json", deployment.dump());
        Run(R"(progress 20
               set CoinsCount 500
               set DailyTasksInfo "10@1@-1@-1")");
    }

    void OpenCloudPanel() { Run("click Settings\nclick SocialTab\nclick CloudSave"); }
};

TEST_F(CloudLoadTest, EveryFeatureGoesOnFromTheLoadedSaveAndNoneWritesItsOldStateBack) {
    StartOn("First");
    // Writes an empty history over the saved one, so that the tutor cat has a message to show and
    // TutorOk something to close.
    TutorCatHistory().SaveToJSON();
    Run(R"(click TutorOk
           click Offer
           click BuyOffer
           click DailyReward
           click OpenToday
           click TakeDailyReward
           click ToMap
           wait 65)");
    // These calls and the script above give the save its marks: a used offer, a collected daily
    // reward, Michael as the current cat and 3 stars towards the task. The checks after the load
    // look for exactly these.
    SuperCatSystem::instance->AddSuperCatCard(SuperCatType::Michael, 1, false);
    SuperCatSystem::instance->ChooseCatAsCurrent(SuperCatType::Michael);
    DailyTasksManager::instance->RegisterStars(20, 3);
    OpenCloudPanel();
    // Waits for the notice before Quit, so that the copy is known to be in the folder when the
    // second computer starts.
    Run("click SaveToCloud\nuntil text copied to the cloud folder!");
    Quit();

    StartOn("Second");
    TutorCatHistory().SaveToJSON();
    Run("click TutorOk\nuntil button Offer");
    // Has a message seen on this computer only. The load must forget it, which the very last check
    // relies on.
    TutorCatSystem::instance->CheckForLevelIndexTutoiral(6);
    Run("click TutorOk");
    OpenCloudPanel();
    // The offer was on show here before the load, but the loaded save has already used it, so its
    // button must go without a restart.
    Run(R"(click LoadFromCloud
           click OkSyncNotice
           wait 3
           expect /panels []
           lacks /buttons "Offer")");
    EXPECT_TRUE(DailyRewardSystem::instance->LastRewardWasGiven());
    EXPECT_EQ(SuperCatSystem::instance->CurrentCatType(), SuperCatType::Michael);

    // Each of these has a feature write what it holds in memory.
    SuperCatSystem::instance->AddSuperCatCard(SuperCatType::Hoshi, 1, false);
    // The 3 stars of the loaded save and this one make the 4 expected below. A count kept from
    // before the load would end at 1.
    DailyTasksManager::instance->RegisterStars(21, 1);
    TutorCatSystem::instance->CheckForLevelIndexTutoiral(8);
    Preferences::SetInt("MaxDefeatsCountOnOneLevel", 4);
    // Minimising and restoring gives the game one more occasion to save before the files are read.
    Run("click TutorOk\nminimise\nrestore\nuntil panel PromoPanel");

    EXPECT_TRUE(Configurations::GetSuperCatCatalogHistory().Contains(SuperCatType::Michael));
    EXPECT_EQ(StarCollectProgress::ReadProgressFromJSON().length, 4);
    EXPECT_TRUE(Configurations::GetDailyRewardHistory()->isRewarded);
    EXPECT_TRUE(Configurations::GetPromoHistory().Get("StarterKit")->IsUsedOrExpired);
    const TutorCatHistory messages = Configurations::GetTutorCatHistory();
    EXPECT_TRUE(messages.TutorialHasSeen("tutor.tips_jar_1"));
    EXPECT_FALSE(messages.TutorialHasSeen("tutor.stars_1")) << "only the replaced save had seen it";
}

} // namespace
} // namespace purrlark

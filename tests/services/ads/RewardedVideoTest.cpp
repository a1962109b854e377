/*
 * Watches rewarded videos on the map and counts the payments by the change in goldfish. BootToMap
 * must come first, as it clears the panels and notes the goldfish that VideosPaid compares with.
 * The videos run in game time, which the scripts move on, while MoveClock shifts the clock that
 * decides when the next one is offered.
 */
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "interface/online/CartoonPlayer.h"
#include "interface/panels/PanelControler.h"
#include "platform/Platform.h"
#include "services/ads/AdsSystem.h"
#include "services/economy/CoinsManager.h"
#include "support/LoopbackServer.h"
#include "support/OnlineTest.h"

namespace purrlark {
namespace {

using namespace testing;

class RewardedVideoTest : public OnlineTest {
protected:
    void BootToMap() {
        Launch();
        AwaitMap();
        // Ends only because a panel that is switched off leaves the list of shown ones.
        while (!PanelControler::Shown().empty()) {
            PanelControler::Shown().back()->object().SetActive(false);
        }
        goldfishBefore = CoinsManager::CoinsCount();
    }

    int VideosPaid() const {
        return (CoinsManager::CoinsCount() - goldfishBefore) / AdsSystem::instance->adsSettings.fishRewardAmount;
    }

    bool IsFishShown() {
        // Gives the map time to show or hide the button after a change.
        game().Wait(1);
        return ActiveButton("AdFish") != nullptr;
    }

    int goldfishBefore = 0;
};

TEST_F(RewardedVideoTest, PaysOnceAtTheEndAndThenPauses) {
    BootToMap();
    // Half a second short of the end there is no reward yet. The next 0.6 seconds pass the end,
    // and the skip and the long wait after it must not pay again.
    Run("click AdFish\nwait 9.5");
    EXPECT_EQ(VideosPaid(), 0);
    Run("wait 0.6\npress SkipVideo\nwait 20");
    EXPECT_EQ(VideosPaid(), 1);
    EXPECT_EQ(Preferences::GetInt("WatchAds"), 1);
    EXPECT_THAT(Events("D2D", "FishRewardAdRewarded"), SizeIs(1));

    // About 20 seconds have passed since the reward, so this stops roughly 10 short of the pause.
    // The 30 added below pass it.
    game().MoveClock(AdsSystem::instance->adsSettings.minutesFromLastSeenAd * 60 - 30);
    EXPECT_FALSE(IsFishShown());
    game().MoveClock(30);
    EXPECT_TRUE(IsFishShown());
}

TEST_F(RewardedVideoTest, PaysNothingWhenSkippedMinimisedOrLeft) {
    BootToMap();
    Run("click AdFish\nwait 9.8\npress SkipVideo\nwait 2");
    // Minimising holds the video: 30 seconds away would be enough to end it, yet its panel is
    // still open.
    Run("click AdFish\nminimise\nwait 30\nrestore\nwait 1\nexpect /panels [\"Cartoon\"]");
    Scenes::Load("MainMap");
    // Long enough for a video that went on after the change of scene to reach its end and pay.
    game().Wait(CartoonPlayer::Length + 2);
    EXPECT_EQ(VideosPaid(), 0);
    // A video that paid nothing starts no pause.
    EXPECT_TRUE(IsFishShown());
}

// The fixture fails a test that logs an error, which is kept for the game's own faults.
TEST_F(RewardedVideoTest, AVideoThatFailsPaysNothingAndIsNoFaultOfTheGame) {
    BootToMap();
    Run("click AdFish\nwait 1");
    Platform::Current().video.End(ShowResult::Failed);
    game().Wait(2);
    EXPECT_EQ(VideosPaid(), 0);
}

TEST_F(RewardedVideoTest, AnUnreadableTimeOfTheLastVideoCountsAsNone) {
    Launch();
    Preferences::SetString("lastAdActivatedTime", "a moment ago");
    BootToMap();
    EXPECT_TRUE(IsFishShown());
}

TEST_F(RewardedVideoTest, IsNotOfferedOffline) {
    LoopbackServer server;
    // The server was started only to get an address of its own. Once it has stopped, nothing
    // answers there.
    server.Stop();
    deployment["databaseUrl"] = server.Url();
    BootToMap();
    EXPECT_FALSE(IsFishShown());
}

} // namespace
} // namespace purrlark

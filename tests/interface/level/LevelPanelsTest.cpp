/*
 * Plays through the panels around a level, mostly by script, and checks what they show, what they
 * cost and what they leave behind in stock, sound and input. Scripts wait for the board to settle
 * or a panel to open before they press anything, because a press sent too early would find no
 * target. Tests that need more than the script offers fetch objects from the tree or touch screen
 * points directly.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "interface/level/MoveIfBossMode.h"
#include "interface/shops/ShopBonusesPanel.h"
#include "interface/sound/SoundSystem.h"
#include "services/economy/CoinsManager.h"
#include "support/GameTest.h"

namespace purrlark {
namespace {

using LevelPanelsTest = GameTest;

TEST_F(LevelPanelsTest, ALevelAgainstTheClockGoesOnWithSeconds) {
    // The 90 goldfish are exactly the price, so none are left, and the clock starts again from the
    // 25 seconds bought.
    Run(R"(progress 20
           set CoinsCount 90
           level 18
           until settled
           bot 1
           until panel ContinuePanel
           contains /texts "+25 seconds"
           lacks /texts "+5 moves"
           lacks /texts "Out of moves!"
           click BuyContinuation
           expect /level/seconds 25
           expect /stock/goldfish 0)");
}

TEST_F(LevelPanelsTest, QuittingFirstAddsTheLifeThatCameBackDuringTheLevel) {
    // The one life, plus one that returns within the 1900 s, minus one for quitting, leaves 1.
    Run(R"(progress 20
           set LifesCount 1
           level 1
           until settled
           bot 1
           clock 1900
           click Pause
           click Quit
           click LoseLifeOk
           until scene MainMap
           wait 1
           expect /stock/lives 1)");
}

TEST_F(LevelPanelsTest, ThePurchaseConfirmationShowsEachPriceAndBuysOnlyOnOk) {
    Run("progress 20\nlevel 1\nuntil settled");
    // The shop is closed, so the search has to include inactive objects.
    auto& shop = *Object::Root().GetInChildren<ShopBonusesPanel>(true);
    int spent = 0;
    for (const auto& [cost, answer] : {std::pair{120, "ButtonClosePurchase"}, {75, "ButtonOkPurchase"}}) {
        // The callback runs later, at the click, so it carries its own copy of the price. The 120
        // is turned down and the 75 accepted, which makes 75 in all.
        shop.SetupConfirmPanel(1, cost, [&spent, price = cost] { spent += price; });
        EXPECT_THAT(VisibleTexts(), testing::Contains(testing::HasSubstr(std::to_string(cost))));
        Run(fmt::format("expect /clipped []\nclick {}\nuntil no panels", answer));
    }
    EXPECT_EQ(spent, 75);
}

TEST_F(LevelPanelsTest, TheBellStaysByABossAndMakesWayForOtherGuests) {
    // Looked up anew at each use, because loading another level replaces the objects of the one
    // before.
    const auto bell = [] { return Object::Root().GetInChildren<MoveIfBossMode>(); };
    Run("progress 20\nlevel 17\nuntil settled");
    const Vec2 byTheBoss = bell()->object().Position();
    Run("level 1\nuntil settled");
    EXPECT_EQ(bell()->object().Position(), byTheBoss + bell()->shift);
}

TEST_F(LevelPanelsTest, TheVictoryTrackEndsWithTheLevelAndNeverStartsAfterIt) {
    const auto sounds = [](Music music) {
        const SoundSystem& sound = *SoundSystem::instance;
        return std::ranges::any_of(sound.GetAllAudioSources(), [&](const AudioSource* source) {
            return source->IsPlaying() && source->clip == sound.ClipFromMusic(music);
        });
    };
    Run("progress 20");
    // At once, the victory track still waits for the level's own to fade.
    for (const double stay : {0.0, 3.0}) {
        SCOPED_TRACE(fmt::format("left after {} s", stay));
        Run(fmt::format("level 5\nuntil settled\nbot 60\nuntil panel VictoryPanel\nwait {}", stay));
        const bool wasHeard = sounds(Music::Victory);
        Run("press CloseVictoryPanel");
        int heardAfter = 0;
        game().Until(
            [&] {
                // Counts the checks at which the track sounds although the level's scene is
                // already gone.
                heardAfter += Scenes::CurrentName() != "Level" && sounds(Music::Victory);
                return Scenes::CurrentName() == "MainMap";
            },
            "the map");
        EXPECT_EQ(wasHeard, heardAfter > 0);
        EXPECT_FALSE(sounds(Music::Victory));
        game().Wait(1);
        EXPECT_TRUE(sounds(Music::MainMap));
    }
}

TEST_F(LevelPanelsTest, TheTapThatClosesAPanelStaysOffTheBoard) {
    Run(R"(progress 20
           set CoinsCount 1000
           set PurrlarkBonusCount 2
           level 18
           until settled
           press BoosterPurrlark
           bot 1)");
    // A double tap on the offer, at a human pace: its second half lands where the board is once the panel has gone.
    for (const double gap : {0.1, 0.25}) {
        SCOPED_TRACE(fmt::format("{} s apart", gap));
        Run("until panel ContinuePanel");
        const int goldfish = CoinsManager::CoinsCount();
        // Worked out while the panel is open, since the button is gone by the second touch.
        const Vec2 point = Driver::ToScreen(CentreOf(*PressableButton("BuyContinuation")));
        game().Touch(point);
        game().Wait(gap);
        game().Touch(point);
        Run("wait 0.5\nexpect /panels []\nexpect /stock/purrlarks 2");
        // The first touch did buy; without this check a tap that missed the button would pass too.
        EXPECT_LT(CoinsManager::CoinsCount(), goldfish);
    }
    // The booster armed at the start is still waiting: a tap with no panel about spends one of the
    // two.
    Run("tap 4 4\nuntil settled\nexpect /stock/purrlarks 1");
}

} // namespace
} // namespace purrlark

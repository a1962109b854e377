/*
 * Tries small interface parts on a bare canvas over the map scene: a counter, a button that greys
 * out, a scroll that moves by itself and the text of a countdown. The constructor fixes the
 * goldfish at 1000, on which the counter's figures rest.
 */
#include "data/debug/DebugControlled.h"
#include "engine/ui/ScrollView.h"
#include "interface/buttons/HideableButton.h"
#include "interface/counters/CountUpdater.h"
#include "interface/counters/DeltaTimeText.h"
#include "interface/utilities/AutoScrollViewMoving.h"
#include "scenes/kit/Panel.h"
#include "services/economy/CoinsManager.h"
#include "support/GameTest.h"

namespace purrlark {
namespace {

class WidgetsTest : public GameTest {
protected:
    WidgetsTest() {
        Run("progress 2\nset CoinsCount 1000\nuntil scene MainMap");
        canvas = Canvas::Create("Test", 0);
    }

    Ref<Object> canvas;
};

TEST_F(WidgetsTest, ACounterEndsOnTheValueHoweverSlowItsCurveAndCatchesUpWhenShown) {
    Text& text = AddText(*canvas, "Count", "", {}, {200, 50});
    text.object().Add<CountUpdater>(CountMode::CoinsCount);
    game().Tick();
    DebugControlled::settings.coinsUpdateSpeedCurve = {{{0, 100}}};
    CoinsManager::Add(5);
    game().Wait(0.1);
    // Texts are compared letter by letter, which agrees with the order of the numbers because they
    // have the same length.
    EXPECT_GT(text.text, "1,000");
    EXPECT_LT(text.text, "1,005");
    game().Wait(1);
    EXPECT_EQ(text.text, "1,005");

    CoinsManager::Add(500);
    text.object().SetActive(false);
    CoinsManager::Remove(1000);
    // No frame passes before the check, so the counter has to catch up as it is shown: 1005 + 500
    // - 1000 = 505.
    text.object().SetActive(true);
    EXPECT_EQ(text.text, "505");
}

TEST_F(WidgetsTest, GreyingTwiceStillRestoresTheFirstColours) {
    Button& button = AddButton(*canvas, "Test", "common.ok", {});
    Image& exempt = AddIcon(button.object(), "icons/lock", {}, 50);
    exempt.object().tag = "IgnoringHide";
    auto& hideable = button.object().Add<HideableButton>();
    const Color& color = button.object().Get<Image>()->color;

    hideable.Disinteract();
    button.interactable = true;
    // The image is grey by now. If this call stored that grey as the original colour, Interact
    // would bring back grey.
    hideable.Disinteract();
    EXPECT_EQ(color, (Color{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(exempt.color, Color{});
    hideable.Interact();
    EXPECT_EQ(color, Color{});
    EXPECT_TRUE(button.interactable);
}

TEST_F(WidgetsTest, TheAutomaticScrollTurnsAtBothEndsAfterItsRest) {
    const struct {
        float rest;
        // The view starts at the top, 1, and crosses in a second. Without a rest it is at 0.75
        // after 0.25 s and 0.25 after 0.75 s, then turns and is back at 0.25 after 1.25 s. A rest
        // of 0.5 s holds it at 1 and at 0 before it moves on.
        std::vector<float> everyHalfSecond;
    } rolls[] = {{0, {0.75f, 0.25f, 0.25f, 0.75f, 0.75f}}, {0.5f, {1, 0.75f, 0.25f, 0, 0.25f, 0.75f, 1}}};
    for (const auto& roll : rolls) {
        SCOPED_TRACE(roll.rest);
        ScrollView& view = AddScrollList(*canvas, "List", {}, {400, 400});
        AddBox(view.content->object(), "Long", {}, {300, 2000});
        auto& scroll = view.object().Add<AutoScrollViewMoving>();
        scroll.speed = 1;
        scroll.restSeconds = roll.rest;
        game().Wait(0.25);
        for (const float expected : roll.everyHalfSecond) {
            EXPECT_NEAR(view.VerticalPosition(), expected, 0.1);
            game().Wait(0.5);
        }
        view.object().DestroyNow();
    }
}

TEST(DeltaTimeTextTest, ShowsHoursOnlyWhenThereAreAny) {
    EXPECT_EQ(DeltaTimeText::Format(TimeSpan::FromSeconds(303)), "05:03");
    // 7199 is one second short of two hours; the hour has no leading zero, unlike the minutes in
    // 05:03.
    EXPECT_EQ(DeltaTimeText::Format(TimeSpan::FromSeconds(7199)), "1:59:59");
}

} // namespace

} // namespace purrlark

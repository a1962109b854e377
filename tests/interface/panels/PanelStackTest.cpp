/*
 * Opens, closes and reopens panels on a canvas of its own above the map and checks which remain
 * and in what order. OpenPanels lists them from the bottom up. The closing animation takes time,
 * so tests wait before looking, or act during it on purpose.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "interface/panels/YesNoPanel.h"
#include "scenes/kit/Panel.h"
#include "support/GameTest.h"

namespace purrlark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PanelStackTest : public GameTest {
protected:
    PanelStackTest() {
        Run("progress 2\nuntil scene MainMap");
        canvas = Canvas::Create("Test", 0);
        // Scaled time stands still for the whole test, so panels have to appear and hide on
        // unscaled time. If they did not, the waits would never see a close finish.
        Time::scale = 0;
    }

    PanelControler& Open(std::string name, bool isExclusive = false) {
        PanelControler& panel = AddPanel(*canvas, std::move(name), {}).controler;
        // Set before Open, so that the panel is already exclusive when it takes its place on the
        // stack.
        panel.exclusiveMode = isExclusive;
        panel.Open();
        return panel;
    }

    Ref<Object> canvas;
};

TEST_F(PanelStackTest, AnExclusivePanelHidesTheOneBelowAndBringsItBackUnlessForced) {
    PanelControler& below = Open("Below");
    PanelControler& above = Open("Above", true);
    game().Wait(1);
    EXPECT_FALSE(below.object().IsActive());
    Run("press CloseAbove\nwait 1");
    EXPECT_THAT(OpenPanels(), ElementsAre("Below"));

    // Back before it has finished hiding.
    above.Open();
    above.DisappearAndDisable();
    game().Wait(1);
    EXPECT_THAT(OpenPanels(), ElementsAre("Below"));

    above.Open();
    // The forced close leaves the panel below hidden, where the ordinary close above brought it
    // back.
    above.DisappearAndDisableForceNotExclusive();
    game().Wait(1);
    EXPECT_THAT(OpenPanels(), IsEmpty());
}

TEST_F(PanelStackTest, APanelClosedFromUnderAnotherNeverComesBack) {
    Open("Bottom");
    PanelControler& middle = Open("Middle");
    PanelControler& top = Open("Top", true);
    game().Wait(1);
    // Middle is closed while Top hides it. When Top goes, the stack must pass over it and bring
    // back Bottom.
    middle.DisappearAndDisable();
    top.DisappearAndDisable();
    game().Wait(1);
    EXPECT_THAT(OpenPanels(), ElementsAre("Bottom"));
}

TEST_F(PanelStackTest, OpeningAClosingPanelCancelsTheCloseAndPutsItOnTop) {
    PanelControler& first = Open("First");
    Open("Second");
    first.DisappearAndDisable();
    // A fifth of a second is in the middle of the close, which Open then has to cancel.
    game().Wait(0.2);
    first.Open();
    game().Wait(1);
    EXPECT_THAT(OpenPanels(), ElementsAre("Second", "First"));
    EXPECT_THAT(PressableButtons(), ElementsAre("CloseFirst"));
}

TEST_F(PanelStackTest, AQuestionIsAnsweredOnceAndOnlyToWhoeverAskedIt) {
    YesNoPanel& question = AddYesNoPanel(*canvas, "Question", "common.ok", "common.ok");
    std::string heard;
    question.onYes.Wire([&] { heard += "wired "; });
    question.AddYesListener([&] { heard += "stale "; });
    // Initialize drops listeners added for an earlier question but keeps the wired one, so "stale"
    // is never heard.
    question.Initialize();
    question.AddYesListener([&] { heard += "asker"; });

    const Vec2 yes = Driver::ToScreen(CentreOf(*question.yesButton));
    game().Touch(yes);
    // The second touch hits the same spot while the panel is still closing and must not answer
    // again.
    game().Touch(yes);
    EXPECT_EQ(heard, "wired asker");
    Run("until no panels");
}

} // namespace

} // namespace purrlark

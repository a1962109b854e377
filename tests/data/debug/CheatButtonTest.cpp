/*
 * Builds a small scene around the debug tools and checks that five presses of the cheat button
 * open no panel and store nothing, that the sixth opens the panel and sets a preference, and that
 * the panel can unlock levels.
 */
#include <gmock/gmock.h>

#include "data/progress/SerializeManager.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "interface/map/MapReferences.h"
#include "scenes/debug/DebugTools.h"
#include "support/GameTest.h"

namespace purrlark {
namespace {

using CheatButtonTest = GameTest;

TEST_F(CheatButtonTest, ItsSixthClickOpensTheDebugPanel) {
    game().UntilScene("MainLoading");
    Scenes::Register("Debugging", [] {
        Object& canvas = Canvas::Create("Canvas", 0);
        const DebugTools tools = AddDebugTools(canvas);
        tools.cheatButton.SetActive(true);
        canvas.Add<MapReferences>().debugUI = tools.panel;
    });
    Scenes::Load("Debugging");
    game().UntilScene("Debugging");

    // The sixth press is left to a later script, so that the state after exactly five can be
    // checked first.
    Run("press Cheat\npress Cheat\npress Cheat\npress Cheat\npress Cheat\nexpect /panels []");
    EXPECT_FALSE(Preferences::HasKey("cheatsWereUsed"));
    Run("press Cheat\nuntil panel DebugPanel\nexpect /clipped []");
    EXPECT_EQ(Preferences::GetInt("cheatsWereUsed"), 1);

    Run("click DebugUnlockAll\nuntil scene MapLoading");
    EXPECT_EQ(SerializeManager::GetLastOpenedIndex(), 270);
}

} // namespace
} // namespace purrlark

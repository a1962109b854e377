/*
 * Runs command scripts that must fail and checks that the message of the CommandFailure names the
 * line and the reason.
 */
#include <gmock/gmock.h>

#include "support/GameTest.h"

namespace purrlark {
namespace {

using ScriptTest = GameTest;

TEST_F(ScriptTest, AFailureNamesItsLineAndItsReason) {
    Run("progress 2\nuntil scene MainMap  # a comment\nlevel 101\nuntil settled\npress Pause");
    const std::pair<const char*, const char*> cases[]{
        {"\n# nothing\ndance", "line 3: unknown command \"dance\""},
        {"wait soon", "\"soon\" is not a number"},
        {"touch 5", "an argument is missing"},
        {"wait 1 2", "\"2\" is more than \"wait\" takes"},
        {"press Nothing", "is absent"},
        {"press Pause", "is covered by \"Dimmer\""},
        {"expect /scene \"A # B\"", "/scene is \"Level\", not \"A # B\""},
        {"expect /nothing 1", "the state has no /nothing"},
        {"lacks /panels \"PausePanel\"", "which holds"},
        {"set CoinsCount 5", "must come before the game has started"},
        {"until scene Moon", "gave up waiting for the scene \"Moon\""},
    };
    for (const auto& [script, reason] : cases) {
        EXPECT_THAT([&] { Run(script); }, testing::ThrowsMessage<CommandFailure>(testing::HasSubstr(reason))) << script;
    }
}

} // namespace

} // namespace purrlark

/*
 * Checks which texts DebugControlled lets through by putting a listener into Log and comparing the
 * last line it received.
 */
#include <gmock/gmock.h>

#include "data/debug/DebugControlled.h"
#include "engine/core/Log.h"

namespace purrlark {
namespace {

TEST(DebugLog, PrintsOnlyWhatItsMaskAndItsExcludedWordsLetThrough) {
    std::string printed;
    Log::SetListener([&](Log::Severity, std::string_view line) { printed = line; });
    DebugControlled::settings = {.enableConsole = true, .consoleExceptWords = {"secret"}};

    // Sets bits 0 to 25. Even so an untagged line is dropped, while UnfilteredConsole prints it.
    const auto everySource = static_cast<ConsoleMode>((1 << 26) - 1);
    const std::tuple<ConsoleMode, std::string, bool> cases[] = {
        {UnfilteredConsole, "no tag", true},           {UnfilteredConsole, "Level : a secret", false},
        {ConsoleMode::Level, "Level : settled", true}, {ConsoleMode::Level, "LevelGenerator : dealt", false},
        {everySource, "RemoteConfig : fetched", true}, {everySource, "no tag", false},
    };
    for (const auto& [mask, text, isPrinted] : cases) {
        // A suppressed line does not reach the listener, so the text of the case before would
        // remain.
        printed.clear();
        DebugControlled::settings.consoleMode = mask;
        DebugControlled::Log(text);
        EXPECT_EQ(printed, isPrinted ? "PL_Debug : " + text : "");
    }
    DebugControlled::Log(42);
    EXPECT_EQ(printed, "PL_Debug : 42");
    // The listener refers to the local string and must go before it does.
    Log::SetListener({});
}

} // namespace
} // namespace purrlark

/*
 * Starts the game on first use and counts the errors logged from the fixture's construction until
 * its teardown.
 */
#include "support/GameTest.h"

#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "lab/Script.h"

namespace purrlark {

GameTest::GameTest() : errorsBefore(Log::ErrorCount()) {
    options.dataDir = dataFolder.Path();
    options.content = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test-content";
}

void GameTest::TearDown() {
    // The game goes first, so that errors it logs while shutting down are counted too.
    driver.reset();
    EXPECT_EQ(Log::ErrorCount() - errorsBefore, expectedErrors) << "errors were logged";
}

Driver& GameTest::game() {
    return driver ? *driver : driver.emplace(options);
}

void GameTest::Run(const std::string& script) {
    std::istringstream lines(script);
    RunScript(game(), lines);
}

void GameTest::Quit() {
    // Taken before the driver goes, so that the next one starts at this time.
    options.now = Clock::UtcNow();
    driver.reset();
}

} // namespace purrlark

#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "lab/Driver.h"
#include "lab/ScreenReader.h"

namespace purrlark {

/// The real game on a temporary data folder, with tests/content over the shipped content. It starts with the first use
/// of game(), so `options` and the save can be changed before that. A logged error fails the test.
class GameTest : public testing::Test {
protected:
    GameTest();
    void TearDown() override;

    /// Nothing has ticked until the first call that waits or touches.
    Driver& game();
    /// Obeys lines of the lab's script language. A failed line ends the test.
    void Run(const std::string& script);
    /// Quits as closing the window does. The next game() starts anew, on the same saves and at the same time of day.
    void Quit();

    TemporaryFolder dataFolder;
    LabOptions options;
    /// For a test that provokes errors.
    int expectedErrors = 0;

private:
    int errorsBefore;
    std::optional<Driver> driver;
};

} // namespace purrlark

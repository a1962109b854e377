/*
 * Carries out the script lines that the monkey composes and checks the game after each. Obey runs
 * a line through the driver and then calls CheckScreen; a failure in either ends in Fail, which
 * throws with the number of commands so far and a summary. Two frame marks are moved up whenever
 * the state is in order, so a pause or a busy board becomes a fault only when it outlasts its
 * limit.
 */
#include "lab/abuse/Monkey.h"

#include "board/level/Level.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "gameplay/input/SwipeControl.h"
#include "interface/panels/PanelControler.h"
#include "lab/LevelControl.h"
#include "lab/ScreenReader.h"
#include "lab/Script.h"
#include "lab/abuse/Abuse.h"

namespace purrlark {
namespace {

constexpr int LongestPauseFrames = 2 * 60;
constexpr int LongestBusyFrames = 120 * 60;

/// Other panels open over the pause menu, never under it; but a tutor cat, who does not stop the level, waits there.
bool IsPauseMenuMisplaced(std::vector<std::string> panels) {
    std::erase(panels, "TutorCatPanel");
    const auto menu = std::ranges::find(panels, "PausePanel");
    return menu != panels.end() && (menu != panels.begin() || Time::scale != 0);
}

} // namespace

Monkey::Monkey(const AbuseRound& round)
    : driver(round.game), random(RandomSource(round.game.seed).Next()), printsScript(round.printsScript) {
    if (printsScript) {
        fmt::print("# options: --seed {} --now {}\n", round.game.seed, round.game.now.ToIsoString());
    }
}

void Monkey::Obey(const std::string& line) {
    if (printsScript) {
        fmt::print("{}\n", line);
        // Flushed before the command runs, so that the line which brings the process down is still
        // in the output.
        std::fflush(stdout);
    }
    ++lineCount;
    try {
        RunCommand(driver, line);
    } catch (const CommandFailure& failure) {
        Fail(fmt::format("{}: {}", line, failure.what()));
    }
    CheckScreen();
}

void Monkey::CheckScreen() {
    if (Log::ErrorCount() > 0) {
        Fail("an error was logged");
    }
    if (IsPauseMenuMisplaced(OpenPanels())) {
        Fail("the pause menu is over another panel, or over a running level");
    }
    if (Level::level && Level::level->HasEnded() && IsPanelOpen("PausePanel")) {
        Fail("the level ended under the pause menu");
    }
    const std::int64_t now = Time::Frame();
    const bool isUncovered = PanelControler::Shown().empty();
    const bool isPaused = Time::scale == 0 || (Level::level && Level::onPaused);
    // In a level an open panel accounts for the pause. Outside a level it does not, and stopped
    // time is counted even under a panel.
    if (!isPaused || (Level::level && !isUncovered)) {
        pausedSince = now;
    } else if (now - pausedSince > LongestPauseFrames) {
        Fail("the game stays paused, and no panel is the reason");
    }
    // A settled board whose level has ended still counts as busy, because a panel is expected to
    // follow.
    if (!Level::level || !isUncovered || (IsSettled() && !Level::level->HasEnded()) ||
        InteractiveTutorialSystem::instance->isTutorialNow()) {
        busySince = now;
    } else if (now - busySince > LongestBusyFrames) {
        Fail("the level cannot be played, and nothing is open");
    }
}

void Monkey::Fail(std::string_view fault) const {
    throw CommandFailure(fmt::format("after {} commands: {}; {}", lineCount, fault, Summary()));
}

} // namespace purrlark

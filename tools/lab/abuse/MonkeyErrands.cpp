/*
 * Steers the monkey to a goal such as the map, a move or a victory. An errand hands Seek a
 * condition and a list of button prefixes, and Seek alternates StepTowards with short waits until
 * the condition holds. Running out of steps is a fault, but if the game quits Seek returns
 * quietly, so a return alone does not prove that the goal was reached. Randomness stays in each
 * step, so that one useless button cannot hold the monkey for good.
 */
#include <array>

#include "board/level/Level.h"
#include "engine/scene/Scenes.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "gameplay/score/StepManager.h"
#include "interface/effects/HandEffect.h"
#include "interface/panels/PanelControler.h"
#include "lab/LevelControl.h"
#include "lab/ScreenReader.h"
#include "lab/abuse/Monkey.h"
#include "services/economy/LifeController.h"

namespace purrlark {
namespace {

using namespace std::string_view_literals;

constexpr int MostSteps = 600;

// These come before the errand's own wishes at every step. In all three lists an earlier entry
// wins, and an entry matches any button whose name begins with it, as "Level_" does for every
// level on the map.
constexpr std::array WaysOn{"Take"sv, "Tutor"sv, "Ok"sv, "PromptOk"sv, "Skip"sv, "Stay"sv, "RateLater"sv};
constexpr std::array WaysHome{"LoseLifeOk"sv, "Quit"sv,        "GiveUp"sv,          "DefeatHome"sv, "ToMap"sv,
                              "Close"sv,      "CatalogBack"sv, "DailyRewardBack"sv, "Next"sv,       "Pause"sv};
constexpr std::array WaysIn{"Play"sv,       "Resume"sv, "Retry"sv, "GiveUp"sv,
                            "LoseLifeOk"sv, "Level_"sv, "Close"sv, "PreviousCity"sv};

bool IsUndisturbed() {
    return PanelControler::Shown().empty() && !InteractiveTutorialSystem::instance->isTutorialNow();
}

bool IsHandPointing() {
    const InteractiveTutorialSystem& tutorial = *InteractiveTutorialSystem::instance;
    return tutorial.ShownStep() != nullptr && tutorial.handEffect->IsLive() && PanelControler::Shown().empty() &&
           (!Level::level || IsSettled());
}

/// A lesson that blocks nothing does not count.
bool IsAtHome() {
    return Scenes::CurrentName() == "MainMap" && PanelControler::Shown().empty() &&
           PressableButton("Settings") != nullptr;
}

/// The topmost button of the first wish that has any.
const std::string* FirstWished(const std::vector<std::string>& buttons, std::span<const std::string_view> wishes) {
    for (const std::string_view wish : wishes) {
        const auto isWished = [wish](const std::string& name) { return name.starts_with(wish); };
        if (const auto found = std::find_if(buttons.rbegin(), buttons.rend(), isWished); found != buttons.rend()) {
            return &*found;
        }
    }
    return nullptr;
}

} // namespace

void Monkey::GoHome() {
    driver.Launch();
    // Leaving by the pause menu would hide a board that has stopped for good.
    while (!HasQuit() && Level::level && IsUndisturbed() && !IsSettled()) {
        Do("wait 0.5");
    }
    Seek("the map", IsAtHome, WaysHome);
}

void Monkey::PlayALevel() {
    GoHome();
    const auto hasMoved = [] { return Level::level && StepManager::SpentSteps > 0; };
    Seek("a move in a level", hasMoved, WaysIn);
}

bool Monkey::EnterALevel() {
    GoHome();
    Seek(
        "a level", [] { return Level::level || IsPanelOpen("RefusedLevelPanel"); }, WaysIn);
    // False also when the game has quit on the way.
    return Level::level != nullptr;
}

void Monkey::PlayALevelOut() {
    constexpr int EnoughMoves = 12;
    PlayALevel();
    const auto isOver = [] { return Level::level && (Level::isFinished || StepManager::SpentSteps >= EnoughMoves); };
    Seek("the end of a level", isOver, WaysIn);
}

void Monkey::WinALevel() {
    PlayALevel();
    const auto hasWon = [] { return IsPanelOpen("VictoryPanel"); };
    Seek("a victory", hasWon, WaysIn);
}

void Monkey::PressInTurn(const std::vector<std::string>& buttons) {
    for (const std::string& button : buttons) {
        Do("click {}", button);
    }
}

void Monkey::Seek(std::string_view goal, const std::function<bool()>& isReached, Wishes wishes) {
    for (int step = 0; !HasQuit() && !isReached(); ++step) {
        if (step == MostSteps) {
            Fail(fmt::format("found no way to {}", goal));
        }
        StepTowards(wishes);
        Do("wait 0.3");
    }
}

void Monkey::StepTowards(Wishes wishes) {
    std::vector<std::string> buttons = PressableButtons();
    // Removed before any choice, so that neither a wish nor a random pick confirms leaving the
    // game.
    std::erase(buttons, "ConfirmQuit");
    const std::string* wished = FirstWished(buttons, WaysOn);
    if (wished == nullptr) {
        wished = FirstWished(buttons, wishes);
    }

    // A chance that fails falls through to the next branch. With the hand pointing and a wished
    // button present, half the steps follow the hand, 42.5 percent press the button, and the rest
    // go further down. Away from the map, a step may end with nothing done but the wait in Seek.
    if (IsHandPointing() && Chance(50)) {
        Do("follow 1");
    } else if (wished != nullptr && Chance(85)) {
        // With no lives left, a day is let pass and the game is left and entered again before Play
        // is pressed.
        if (*wished == "Play" && LifeController::LifesCount() == 0) {
            Do("clock 86400");
            Do("minimise");
            Do("restore");
        }
        Do("press {}", *wished);
    } else if (Level::level && PanelControler::Shown().empty() && Chance(90)) {
        PlayOnBoard();
    } else if (!buttons.empty() && Chance(60)) {
        Do("press {}", Pick(buttons));
    } else if (Scenes::CurrentName() == "MainMap" && PanelControler::Shown().empty()) {
        DragAnywhere();
    } else if (buttons.empty()) {
        TouchAnywhere();
    }
}

} // namespace purrlark

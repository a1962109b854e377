/*
 * Script commands that prepare a player's save or make the levels shorter. The handlers take their
 * arguments from the script's line and write through the game's own storage classes, so the game
 * finds the result in its usual form. ShortenLevels alone saves nothing, and installs a function
 * that changes level settings. Arguments that cannot be used throw a CommandFailure.
 */
#include <fmt/core.h>

#include "board/level/LevelGenerator.h"
#include "data/Configurations.h"
#include "data/level/LevelSettings.h"
#include "data/progress/ProgressFile.h"
#include "engine/core/Enum.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "features/supercats/SuperCatCatalog.h"
#include "lab/Pupil.h"
#include "lab/Script.h"

namespace purrlark {
namespace {

// The JSON form of the value picks the type: 5 is stored as an int, 5.0 as a float and "5" as a
// string. Floats are tested first, because is_number() holds for them too and would let 2.5 be cut
// down to 2.
void SetPreference(Driver&, Arguments& line) {
    const std::string key = line.Word();
    const Json value = ParseJson(line.Rest(), "the value");
    if (value.is_string()) {
        Preferences::SetString(key, value.get<std::string>());
    } else if (value.is_number_float()) {
        Preferences::SetFloat(key, value.get<float>());
    } else if (value.is_number()) {
        Preferences::SetInt(key, value.get<int>());
    } else {
        throw CommandFailure("a preference is a number or a quoted text");
    }
}

/// The save of a player who is past the first start, and has won every level before that one with a star.
void SetProgress(Driver&, Arguments& line) {
    constexpr int LevelsPerCity = 30;
    const int last = line.Integer();
    if (last < 1 || last > ProgressFile::MainLevelCount) {
        throw CommandFailure(fmt::format("there is no level {} in the cities", last));
    }
    ProgressFile progress;
    // Each win opens the next level. For 31, levels 1 to 30 are recorded as won, 2 to 31 are
    // opened, and level 30 adds city 30 / 30 = 1. For 1 the loop adds nothing.
    for (int level = 1; level < last; ++level) {
        progress.levelsHistory.push_back({.index = level, .score = 1000, .stars = 1});
        progress.openLevelIndexes.push_back(level + 1);
        if (level % LevelsPerCity == 0) {
            progress.openCitiesIndexes.push_back(level / LevelsPerCity);
        }
    }
    progress.SaveToJSON();
    // Lessons of the level itself stay unrecorded.
    SkipLessonsBefore(last);

    const int city = progress.openCitiesIndexes.back();
    Preferences::SetInt("CityIndex", city);
    Preferences::SetInt("lastSeenCity", city);
    Preferences::SetInt("notFirstStart", 2);
    Preferences::SetInt("oldPlayerWasResetted", 2);
    Preferences::SetInt("GoldfishDenomination", 1);
}

void OwnCat(Driver&, Arguments& line) {
    const std::string name = line.Word();
    const auto cat = ParseEnum<SuperCatType>(name);
    if (!cat) {
        throw CommandFailure(fmt::format("there is no super cat named {}", name));
    }
    Configurations::GetSuperCatCatalogHistory().AddCard(*cat, 1);
}

// The order matters: both write lastSeenCity, and the city that goes with the progress has to be
// the one that stays.
void SetVeteranProgress(Driver& driver, Arguments& line) {
    MakeVeteran();
    SetProgress(driver, line);
}

/// Caps the moves and each order of every level, so that levels end soon. A move stands for five seconds.
void ShortenLevels(Driver&, Arguments& line) {
    const int moves = line.Integer();
    const int food = line.Integer();
    if (moves < 1 || food < 1) {
        throw CommandFailure("a level needs a move and an order");
    }
    // The numbers are captured by value, since the function outlives this command. Another shorten
    // replaces it.
    LevelGenerator::adjustSettings = [moves, food](LevelSettings& settings) {
        settings.DefaultNumSteps = std::min(settings.DefaultNumSteps, moves);
        // Time is counted in whole fives: 63 seconds become 50 with 10 moves, and 60 with 20. A
        // level that is already shorter than the cap does not get longer.
        settings.DefaultTime = std::min(settings.DefaultTime / 5, moves) * 5;
        for (OrderPair& order : settings.orderPairs) {
            order.Count = std::min(order.Count, food);
        }
    };
}

} // namespace

// Progress records every lesson as shown first, while newcomer runs SetProgress alone and so
// leaves the later lessons to come.
Commands SaveCommands() {
    return {{"set", SetPreference, true},
            {"veteran", [](Driver&, Arguments&) { MakeVeteran(); }, true},
            {"progress", SetVeteranProgress, true},
            {"newcomer", SetProgress, true},
            {"own", OwnCat, true},
            {"shorten", ShortenLevels, true}};
}

} // namespace purrlark

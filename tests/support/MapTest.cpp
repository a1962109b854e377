/*
 * Puts the save of a player who has won some levels in place, then waits for the map.
 */
#include "support/MapTest.h"

#include "data/progress/ProgressFile.h"
#include "engine/storage/Preferences.h"
#include "lab/Pupil.h"

namespace purrlark {

void MapTest::PrepareSave(int newestLevel) {
    constexpr int LevelsPerCity = 30;
    game();
    MakeVeteran();
    ProgressFile progress;
    // With 31, levels 1 to 30 are won, level 31 is open, and level 30 adds city 30 / 30 = 1.
    for (int level = 1; level < newestLevel; ++level) {
        progress.levelsHistory.push_back({.index = level, .score = 1000, .stars = level % 3 + 1});
        progress.openLevelIndexes.push_back(level + 1);
        if (level % LevelsPerCity == 0) {
            progress.openCitiesIndexes.push_back(level / LevelsPerCity);
        }
    }
    progress.SaveToJSON();
    Preferences::SetInt("notFirstStart", 2);
    Preferences::SetInt("NewAchievementsWereGiven", 1);
    // With a newestLevel of 1 the loop adds no city, so this needs one that a new ProgressFile
    // already lists.
    Preferences::SetInt("CityIndex", progress.openCitiesIndexes.back());
    Preferences::SetInt("lastSeenCity", progress.openCitiesIndexes.back());
}

void MapTest::AwaitMap() {
    Run("until scene MainMap\nwait 0.6");
}

void MapTest::OpenMapAt(int newestLevel) {
    PrepareSave(newestLevel);
    AwaitMap();
}

} // namespace purrlark

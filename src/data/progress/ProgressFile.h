#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/types/City.h"
#include "engine/storage/Record.h"

namespace purrlark {

/// A level's best result.
struct LevelHistory {
    int index = 0;
    /// Zero while the level has never been won.
    int score = 0;
    int stars = 0;
    int defeatCount = 0;

    bool operator==(const LevelHistory&) const = default;

    PURRLARK_RECORD(index, score, stars, defeatCount)
};

/// Which levels and cities are open, and how each level went. Only what says so writes the file.
struct ProgressFile {
    static constexpr std::string_view FileName = "ProgressFile.json";
    /// The preference that holds the most defeats on any one level.
    static constexpr std::string_view MaxDefeatsKey = "MaxDefeatsCountOnOneLevel";

    static constexpr int MainLevelCount = 270;
    static constexpr int FirstBonusLevel = 1001;
    static constexpr int BonusLevelCount = 30;

    /// Each list is in the order in which things happened. Cities are values of City.
    std::vector<int> openLevelIndexes;
    std::vector<int> openCitiesIndexes;
    std::vector<int> threeStarIndexes;
    std::vector<LevelHistory> levelsHistory;

    /// A new player's.
    ProgressFile() : ProgressFile({ToIndex(City::Village)}, {1}) {}
    ProgressFile(std::vector<int> openCities, std::vector<int> openLevels)
        : openLevelIndexes(std::move(openLevels)), openCitiesIndexes(std::move(openCities)) {}

    bool operator==(const ProgressFile&) const = default;

    /// Reports the achievement of the last open city and opens the next. False when there is none after it.
    bool AddNextCity();
    /// Whether any of them was new.
    bool AddOpened(const std::vector<int>& levelIndexes);

    bool ContainsOpened(int level) const;
    bool LevelIsOpen(int level) const { return ContainsOpened(level); }
    bool ContainsCity(City city) const;
    bool ContainsHistory(int level, bool onlyVictory = false) const;
    /// Null without an entry.
    const LevelHistory* GetLevelHistoryByIndex(int level) const;
    int GetDefeatsCountForLevel(int level) const;

    void AddHistory(const LevelHistory& levelHistory);
    void AddThreeStarHistory(const LevelHistory& levelHistory);
    /// These two change the level's stored entry, and do nothing without one.
    void ReplaceHistory(const LevelHistory& newLevelHistory);
    void AddDefeat(const LevelHistory& levelHistory);

    /// Puts right what no play can produce, as a damaged file may hold: what is no city goes, and so do duplicates and
    /// what is no level, and results that are no level's or cannot be had; the first city, the first level and the
    /// level after each one won are open. All that is valid stays, in its order. Returns a sentence for each field
    /// that it changed.
    std::vector<std::string> Repair();
    /// Closes Russia and Berlin, and writes the file if either was open.
    void CheckForLockedCities();
    /// Forgets the bonus city's levels, and opens its first.
    void ResetBonusCityProgress(int bonusCityLevelsCount);

    bool SaveToJSON() const;

    /// A reader that asks to be told (Archive::Read) keeps what can be read of a damaged file: each list keeps the
    /// entries that have the right type.
    void Fields(Archive& archive) {
        archive.Salvage("openLevelIndexes", openLevelIndexes);
        archive.Salvage("openCitiesIndexes", openCitiesIndexes);
        archive.Salvage("threeStarIndexes", threeStarIndexes);
        archive.Salvage("levelsHistory", levelsHistory);
    }
};

} // namespace purrlark

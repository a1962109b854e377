#pragma once

#include <optional>
#include <vector>

#include "data/progress/ProgressFile.h"
#include "engine/scene/Component.h"

namespace purrlark {

/// The player's progress and the level being played. The state is static; the component reloads it from the file, so
/// each scene that depends on progress holds one, added before whatever reads it.
class SerializeManager : public Component {
public:
    /// Empty until the first component wakes or a query needs it.
    static inline std::optional<ProgressFile> progressFile;

    /// The last level of its city.
    static inline bool isFinalLevel = false;
    static inline bool isBonusCityLevel = false;
    /// What winning the current level opens.
    static inline std::vector<int> NextLevelIndexes;

    /// Messages to the map, which clears them.
    static inline bool immediatelyOpenNext = false;
    static inline bool nextCityOpened = false;

    /// The level being played, or the last one played.
    static int levelIndex() { return currentLevelIndex; }
    static void SetLevelIndex(int index, std::vector<int> nextLevelIndexes, bool isFinal, bool isInBonusCity);

    /// The most recently opened level, which need not be the highest. Zero when none is open.
    static int GetLastOpenedIndex();
    /// The highest open city.
    static int GelLastOpenedCityIndex();
    static bool LevelIsOpen(int level) { return Progress().LevelIsOpen(level); }
    static bool ContainsCity(City city) { return Progress().ContainsCity(city); }
    static bool ContainsHistory(int level, bool onlyVictory = false) {
        return Progress().ContainsHistory(level, onlyVictory);
    }
    static bool ContainsHistoryForCurrentLevel(bool onlyVictory = false) {
        return ContainsHistory(levelIndex(), onlyVictory);
    }
    /// Zero for a level that was never won.
    static int GetStarsCountFromHistory(int level = levelIndex());
    static int GetDefeatsCountForCurrentLevel() { return Progress().GetDefeatsCountForLevel(levelIndex()); }
    static int GetMaxCountOfDefeats();
    static bool CheckForEndBonusCity() { return isFinalLevel && isBonusCityLevel; }

    /// On a victory, before its history is added.
    static void UnlockNextLevels();
    /// On every victory, and with a score of zero on every defeat.
    static void AddAndSaveNewLevelHistory(const LevelHistory& levelHistory);
    static void UnlockNextCity();
    static void ResetBonusCityProgress(int bonusCityLevelsCount);

    /// For a new run: forgets the level and the messages, and reads the file again when next asked.
    static void Forget();

    static ProgressFile ReadProgressFileFromJSON();
    static void D2DSetCurrentUserLevel();
    /// Once per installation, hands out the achievements that progress made before them has earned.
    static void FirstStartOpenCityAchievements();

    // For the debug panel. Each ends by loading a scene.
    static void UnlockAllStatic();
    static void UnlockAll() { UnlockAllStatic(); }
    static void OpenNextLevel();
    static void ResetProgress();
    static void ResetProgressFull();

private:
    void Wake() override;
    void Start() override { FirstStartOpenCityAchievements(); }

    static ProgressFile& Progress();
    static ProgressFile& Reload();

    static inline int currentLevelIndex = 0;
};

} // namespace purrlark

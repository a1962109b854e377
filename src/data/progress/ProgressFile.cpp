/*
 * Updates the lists of open levels, open cities, three-star levels and results as play changes
 * them. A finished level reaches AddHistory, ReplaceHistory or AddDefeat, and the first two pass
 * the stored entry on to AddThreeStarHistory, which also checks for an achievement. Repair drops
 * bad entries before it derives what has to be open. List order matters, since AddNextCity
 * continues from the last city. Only SaveToJSON and CheckForLockedCities write the progress file;
 * after the other methods the caller must save.
 */
#include "data/progress/ProgressFile.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "data/Configurations.h"
#include "data/utilities/ListExtensions.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "services/achievements/AchievementsSystem.h"

namespace purrlark {
namespace {

constexpr int AllStars = 3;

bool IsCity(int city) {
    return city >= 0 && city < CityCount;
}

/// Keeps the first of each value that passes, and returns how many went.
std::size_t KeepFirstValid(std::vector<int>& values, bool (*isValid)(int)) {
    std::vector<int> kept;
    for (const int value : values) {
        if (isValid(value) && !Contains(kept, value)) {
            kept.push_back(value);
        }
    }
    // Taken before the move, which leaves kept unspecified. Given 1, 2, 2, 5, all valid, kept is
    // 1, 2, 5 and the result is 4 - 3 = 1.
    const std::size_t dropped = values.size() - kept.size();
    values = std::move(kept);
    return dropped;
}

/// Before the first that comes after it on the road, so that the last opened level stays the last.
void InsertInOrder(std::vector<int>& values, int value) {
    // Inserting 3 into 1, 2, 5 stops at 5 and gives 1, 2, 3, 5. With nothing greater the search
    // returns the end, so the value is appended.
    values.insert(std::ranges::find_if(values, [=](int each) { return each > value; }), value);
}

/// A result that no play gives, or a second one for the same level.
std::size_t KeepFirstPossible(std::vector<LevelHistory>& history) {
    std::vector<LevelHistory> kept;
    for (const LevelHistory& entry : history) {
        const bool isPossible = Configurations::IsLevel(entry.index) && entry.score >= 0 && entry.stars >= 0 &&
                                entry.stars <= AllStars && entry.defeatCount >= 0;
        // The first entry for a level wins, even if a later one has a higher score.
        if (isPossible && FindBy(kept, entry.index, &LevelHistory::index) == nullptr) {
            kept.push_back(entry);
        }
    }
    const std::size_t dropped = history.size() - kept.size();
    history = std::move(kept);
    return dropped;
}

// Two dropped and levels 1 and 5 opened give "openLevelIndexes: dropped 2 that were no level or
// repeated; opened 1, 5". A field without changes gives an empty string, which Repair leaves out.
std::string Sentence(std::string_view field, std::size_t dropped, std::string_view what,
                     const std::vector<int>& opened = {}) {
    std::vector<std::string> parts;
    if (dropped > 0) {
        parts.push_back(fmt::format("dropped {} that were {} or repeated", dropped, what));
    }
    if (!opened.empty()) {
        parts.push_back(fmt::format("opened {}", fmt::join(opened, ", ")));
    }
    return parts.empty() ? std::string() : fmt::format("{}: {}", field, fmt::join(parts, "; "));
}

} // namespace

std::vector<std::string> ProgressFile::Repair() {
    std::vector<int> openedCities;
    const std::size_t droppedCities = KeepFirstValid(openCitiesIndexes, IsCity);
    // Village goes to the front, because AddNextCity takes the back as the last city opened.
    if (!ContainsCity(City::Village)) {
        openCitiesIndexes.insert(openCitiesIndexes.begin(), ToIndex(City::Village));
        openedCities.push_back(ToIndex(City::Village));
    }

    const std::size_t droppedLevels = KeepFirstValid(openLevelIndexes, Configurations::IsLevel);
    const std::size_t droppedStars = KeepFirstValid(threeStarIndexes, Configurations::IsLevel);
    const std::size_t droppedResults = KeepFirstPossible(levelsHistory);
    // Built only after the results have been filtered, so that an impossible win opens nothing.
    // With wins on 1, 2 and 3 this becomes 1, 2, 3, 4.
    std::vector<int> due{1};
    for (const LevelHistory& entry : levelsHistory) {
        // The last test skips a won level whose number is followed by no level.
        if (entry.score > 0 && Configurations::IsLevel(entry.index) && Configurations::IsLevel(entry.index + 1)) {
            due.push_back(entry.index + 1);
        }
    }
    std::vector<int> openedLevels;
    for (const int level : due) {
        if (!ContainsOpened(level)) {
            InsertInOrder(openLevelIndexes, level);
            openedLevels.push_back(level);
        }
    }

    std::vector<std::string> changes;
    for (std::string sentence : {Sentence("openCitiesIndexes", droppedCities, "no city", openedCities),
                                 Sentence("openLevelIndexes", droppedLevels, "no level", openedLevels),
                                 Sentence("threeStarIndexes", droppedStars, "no level"),
                                 Sentence("levelsHistory", droppedResults, "impossible")}) {
        if (!sentence.empty()) {
            changes.push_back(std::move(sentence));
        }
    }
    return changes;
}

bool ProgressFile::AddNextCity() {
    // An empty list gives -1, so that city 0 is opened below.
    const int last = openCitiesIndexes.empty() ? -1 : openCitiesIndexes.back();
    if (last >= ToIndex(City::BonusCity)) {
        return false;
    }
    if (last >= 0 && AchievementsSystem::instance) {
        AchievementsSystem::instance->OpenCityAchievement(static_cast<City>(last));
    }
    openCitiesIndexes.push_back(last + 1);
    return true;
}

// New levels go to the end in the order given, so the last of them becomes the last opened level.
bool ProgressFile::AddOpened(const std::vector<int>& levelIndexes) {
    std::vector<int> added;
    std::ranges::copy_if(levelIndexes, std::back_inserter(added), [this](int level) { return !ContainsOpened(level); });
    openLevelIndexes.insert(openLevelIndexes.end(), added.begin(), added.end());
    return !added.empty();
}

bool ProgressFile::ContainsOpened(int level) const {
    return Contains(openLevelIndexes, level);
}

bool ProgressFile::ContainsCity(City city) const {
    return Contains(openCitiesIndexes, ToIndex(city));
}

bool ProgressFile::ContainsHistory(int level, bool onlyVictory) const {
    return std::ranges::any_of(levelsHistory, [=](const LevelHistory& entry) {
        return entry.index == level && (!onlyVictory || entry.score > 0);
    });
}

const LevelHistory* ProgressFile::GetLevelHistoryByIndex(int level) const {
    return FindBy(levelsHistory, level, &LevelHistory::index);
}

int ProgressFile::GetDefeatsCountForLevel(int level) const {
    const LevelHistory* entry = GetLevelHistoryByIndex(level);
    return entry != nullptr ? entry->defeatCount : 0;
}

void ProgressFile::AddHistory(const LevelHistory& levelHistory) {
    levelsHistory.push_back(levelHistory);
    AddThreeStarHistory(levelsHistory.back());
}

void ProgressFile::AddThreeStarHistory(const LevelHistory& levelHistory) {
    if (levelHistory.stars != AllStars || Contains(threeStarIndexes, levelHistory.index)) {
        return;
    }
    threeStarIndexes.push_back(levelHistory.index);
    AchievementsSystem* achievements = AchievementsSystem::instance;
    // Equality opens the achievement only on the step that reaches the count: at 50 it opens when
    // the list grows from 49, not at 51. The repeat check above keeps a replayed level from
    // counting twice.
    if (achievements != nullptr && std::ssize(threeStarIndexes) == achievements->settings.ThreeStarLevelsCollectCount) {
        achievements->OpenAchievement(AchievementType::ThreeStarLevelsCollect);
    }
}

// The entry's defeatCount is kept; only score and stars are taken over.
void ProgressFile::ReplaceHistory(const LevelHistory& newLevelHistory) {
    if (LevelHistory* entry = FindBy(levelsHistory, newLevelHistory.index, &LevelHistory::index)) {
        entry->score = newLevelHistory.score;
        entry->stars = newLevelHistory.stars;
        AddThreeStarHistory(*entry);
    }
}

// Only the index of the argument is read. The stored maximum can rise here but not fall, so it
// outlasts the level's entry.
void ProgressFile::AddDefeat(const LevelHistory& levelHistory) {
    if (LevelHistory* entry = FindBy(levelsHistory, levelHistory.index, &LevelHistory::index)) {
        entry->defeatCount = SaturatingAdd(entry->defeatCount, 1);
        Preferences::SetInt(MaxDefeatsKey, std::max(Preferences::GetInt(MaxDefeatsKey), entry->defeatCount));
    }
}

void ProgressFile::CheckForLockedCities() {
    const auto isLocked = [](int city) { return city == ToIndex(City::Russia) || city == ToIndex(City::Berlin); };
    if (std::erase_if(openCitiesIndexes, isLocked) > 0) {
        SaveToJSON();
    }
}

void ProgressFile::ResetBonusCityProgress(int bonusCityLevelsCount) {
    const auto isBonusLevel = [=](int level) {
        // With 30 levels this covers 1001 to 1030: 1030 - 1001 is 29, which passes, and 1031 gives
        // 30, which does not. Testing the lower bound first keeps the difference from going
        // negative.
        return level >= FirstBonusLevel && level - FirstBonusLevel < bonusCityLevelsCount;
    };
    std::erase_if(openLevelIndexes, isBonusLevel);
    std::erase_if(threeStarIndexes, isBonusLevel);
    std::erase_if(levelsHistory, [&](const LevelHistory& entry) { return isBonusLevel(entry.index); });
    // With a count of at least 1, the first bonus level was erased above, so this cannot store it
    // twice.
    openLevelIndexes.push_back(FirstBonusLevel);
}

bool ProgressFile::SaveToJSON() const {
    return DataFolder::Save(FileName, *this);
}

} // namespace purrlark

#include "data/progress/ProgressFile.h"

#include <algorithm>

#include "data/utilities/ListExtensions.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "services/achievements/AchievementsSystem.h"

namespace purrlark {
namespace {

constexpr int AllStars = 3;

} // namespace

bool ProgressFile::AddNextCity() {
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
    if (achievements != nullptr && std::ssize(threeStarIndexes) == achievements->settings.ThreeStarLevelsCollectCount) {
        achievements->OpenAchievement(AchievementType::ThreeStarLevelsCollect);
    }
}

void ProgressFile::ReplaceHistory(const LevelHistory& newLevelHistory) {
    if (LevelHistory* entry = FindBy(levelsHistory, newLevelHistory.index, &LevelHistory::index)) {
        entry->score = newLevelHistory.score;
        entry->stars = newLevelHistory.stars;
        AddThreeStarHistory(*entry);
    }
}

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
        return level >= FirstBonusLevel && level - FirstBonusLevel < bonusCityLevelsCount;
    };
    std::erase_if(openLevelIndexes, isBonusLevel);
    std::erase_if(threeStarIndexes, isBonusLevel);
    std::erase_if(levelsHistory, [&](const LevelHistory& entry) { return isBonusLevel(entry.index); });
    openLevelIndexes.push_back(FirstBonusLevel);
}

bool ProgressFile::SaveToJSON() const {
    return DataFolder::Save(FileName, *this);
}

} // namespace purrlark

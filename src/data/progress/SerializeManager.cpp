/*
 * Shares one copy of the progress file among the static queries and updates. Progress() loads it
 * when it is missing, while Reload() replaces it and drops changes that were not saved. A level is
 * described first with SetLevelIndex; a victory then runs UnlockNextLevels and
 * AddAndSaveNewLevelHistory in that order, a defeat the second alone. In a scene, Wake reloads
 * before Start hands out achievements.
 */
#include "data/progress/SerializeManager.h"

#include <algorithm>
#include <numeric>

#include "data/Configurations.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "interface/map/CitySelecter.h"
#include "platform/analytics/Channels.h"
#include "services/achievements/AchievementsSystem.h"

namespace purrlark {
namespace {

constexpr std::string_view AchievementsCaughtUpKey = "NewAchievementsWereGiven";

std::vector<int> Sequence(int first, int last) {
    // The value of last must be at least first - 1, which gives an empty list; a smaller one would
    // turn into a huge size. Sequence(1, 270) holds 270 numbers.
    std::vector<int> numbers(last - first + 1);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

int Largest(const std::vector<int>& numbers) {
    return numbers.empty() ? 0 : std::ranges::max(numbers);
}

} // namespace

void SerializeManager::SetLevelIndex(int index, std::vector<int> nextLevelIndexes, bool isFinal, bool isInBonusCity) {
    currentLevelIndex = index;
    NextLevelIndexes = std::move(nextLevelIndexes);
    isFinalLevel = isFinal;
    isBonusCityLevel = isInBonusCity;
}

int SerializeManager::GetLastOpenedIndex() {
    const std::vector<int>& levels = Progress().openLevelIndexes;
    return levels.empty() ? 0 : levels.back();
}

int SerializeManager::GelLastOpenedCityIndex() {
    return std::clamp(Largest(Progress().openCitiesIndexes), 0, ToIndex(City::BonusCity));
}

int SerializeManager::GetStarsCountFromHistory(int level) {
    // The victory test also proves that an entry exists, so the pointer is not null.
    return ContainsHistory(level, true) ? Progress().GetLevelHistoryByIndex(level)->stars : 0;
}

int SerializeManager::GetMaxCountOfDefeats() {
    if (!progressFile || progressFile->levelsHistory.empty()) {
        return 0;
    }
    return std::ranges::max(progressFile->levelsHistory, {}, &LevelHistory::defeatCount).defeatCount;
}

void SerializeManager::UnlockNextLevels() {
    ProgressFile& progress = Reload();
    const std::vector<int>& cities = progress.openCitiesIndexes;
    // Winning the final level of an older city again opens nothing, since only the last opened
    // city leads on.
    if (isFinalLevel && !cities.empty() && cities.back() == ToIndex(CitySelecter::instance->CurrentCity())) {
        nextCityOpened |= progress.AddNextCity();
    }
    // Without a new level, a city opened above is only in memory until AddAndSaveNewLevelHistory
    // saves it.
    if (progress.AddOpened(NextLevelIndexes)) {
        progress.SaveToJSON();
    }
}

void SerializeManager::AddAndSaveNewLevelHistory(const LevelHistory& levelHistory) {
    // There is no reload here, since that would lose what UnlockNextLevels has not saved.
    if (!progressFile) {
        return;
    }
    const LevelHistory* best = progressFile->GetLevelHistoryByIndex(levelHistory.index);
    if (best == nullptr) {
        progressFile->AddHistory(levelHistory);
    } else if (levelHistory.score > best->score) {
        progressFile->ReplaceHistory(levelHistory);
    }

    // A first defeat has just been added above, so AddDefeat finds its entry.
    if (levelHistory.score == 0) {
        progressFile->AddDefeat(levelHistory);
    } else if (CheckForEndBonusCity()) {
        progressFile->ResetBonusCityProgress(ProgressFile::BonusLevelCount);
    }
    progressFile->SaveToJSON();
}

void SerializeManager::UnlockNextCity() {
    Reload().AddNextCity();
    progressFile->SaveToJSON();
}

void SerializeManager::ResetBonusCityProgress(int bonusCityLevelsCount) {
    Reload().ResetBonusCityProgress(bonusCityLevelsCount);
    // The first bonus level is always open. Stored, it would be the last opened level, which opens every feature.
    std::erase(progressFile->openLevelIndexes, ProgressFile::FirstBonusLevel);
    progressFile->SaveToJSON();
}

void SerializeManager::Forget() {
    progressFile.reset();
    SetLevelIndex(0, {}, false, false);
    immediatelyOpenNext = false;
    nextCityOpened = false;
}

ProgressFile SerializeManager::ReadProgressFileFromJSON() {
    return Configurations::GetProgressFile();
}

void SerializeManager::D2DSetCurrentUserLevel() {
    D2DAnalytics::SetCurrentLevel(GetLastOpenedIndex());
}

void SerializeManager::UnlockAllStatic() {
    // The new file has no results or three-star levels; the copy in memory changes when it is next
    // reloaded.
    ProgressFile(Sequence(0, ToIndex(City::BonusCity)), Sequence(1, ProgressFile::MainLevelCount)).SaveToJSON();
    Scenes::Load("MapLoading");
}

void SerializeManager::OpenNextLevel() {
    ProgressFile& progress = Reload();
    // Goes by the highest open level, not the last opened: 1, 2, 3 opens 4, and an empty list
    // opens 1.
    if (progress.AddOpened({SaturatingAdd(Largest(progress.openLevelIndexes), 1)})) {
        progress.SaveToJSON();
    }
    Scenes::Load("MapLoading");
}

void SerializeManager::ResetProgress() {
    DataFolder::Remove(ProgressFile::FileName);
    Preferences::DeleteKey("notFirstStart");
    Scenes::Load("MapLoading");
}

void SerializeManager::ResetProgressFull() {
    // The boosters stay, and so do the flags of the tutorial's gifts of them.
    for (const char* key : {"lastSeenCity", "LastMapPositionX", "LastMapPositionY", "LastMapScale", "notFirstStart",
                            "CityIndex", "pawGiven"}) {
        Preferences::DeleteKey(key);
    }
    DataFolder::Remove(ProgressFile::FileName);
    Preferences::SetInt("oldPlayerWasResetted", 1);
    Scenes::Load("MainLoading");
}

void SerializeManager::Wake() {
    Reload();
    // Set once from the stored results, then kept up by AddDefeat. Reload must come first, as
    // GetMaxCountOfDefeats loads nothing itself.
    if (!Preferences::HasKey(ProgressFile::MaxDefeatsKey)) {
        Preferences::SetInt(ProgressFile::MaxDefeatsKey, GetMaxCountOfDefeats());
    }
}

void SerializeManager::FirstStartOpenCityAchievements() {
    if (Preferences::HasKey(AchievementsCaughtUpKey) || !AchievementsSystem::instance) {
        return;
    }
    ProgressFile& progress = Progress();
    // Leaves out the last city, whose achievement AddNextCity reports when the next one opens.
    // Written as i + 1, the test also holds for an empty list, where size() - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < progress.openCitiesIndexes.size(); ++i) {
        AchievementsSystem::instance->OpenCityAchievement(static_cast<City>(progress.openCitiesIndexes[i]));
    }
    for (const LevelHistory& entry : progress.levelsHistory) {
        progress.AddThreeStarHistory(entry);
    }
    progress.SaveToJSON();
    // Not set on the early return, so that a start without AchievementsSystem is made up for
    // later.
    Preferences::SetInt(AchievementsCaughtUpKey, 1);
}

ProgressFile& SerializeManager::Progress() {
    return progressFile ? *progressFile : Reload();
}

ProgressFile& SerializeManager::Reload() {
    // Pointers into the old lists are invalid after this.
    return progressFile.emplace(Configurations::GetProgressFile());
}

} // namespace purrlark

/*
 * Runs one balancing session, from recorded victories to the calculation. Initialize either
 * calculates at once from given records or loads the level; each victory then comes back through
 * OnLevelVictory, which stores it and reloads the level until the wanted count is reached.
 * IsActive and CurrentTestingLevelIndex mark the session as open, and Finish closes it and puts
 * the time scale back.
 */
#include "testing/TestingSystem.h"

#include "data/debug/DebugControlled.h"
#include "data/level/LevelSettings.h"
#include "data/progress/SerializeManager.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

namespace purrlark {
namespace {

std::optional<TestingDatas> Import(const std::filesystem::path& path) {
    try {
        return FromJson<TestingDatas>(ReadFile(path), path.string());
    } catch (const DataError& error) {
        // A DataError ends here as an empty result, so callers need only test for a value.
        Log::Warning("{}", error.what());
        Log::Error("Не найдены данные по данному уровню по адресу: {}", path.string());
        return std::nullopt;
    }
}

} // namespace

std::string TestingSystem::RecordsFile(int levelIndex) {
    return fmt::format("Testing/TestingData_Level_{}.json", levelIndex);
}

std::string TestingSystem::BalancedFile(int levelIndex) {
    return fmt::format("Testing/BalancedConfigs/Level_{}.json", levelIndex);
}

void TestingSystem::Start() {
    // Kept before a session overwrites it, so that Finish can restore it.
    defaultTimeScale = DebugControlled::settings.timeScale;
}

void TestingSystem::OnDestroy() {
    Finish();
}

void TestingSystem::Initialize(const TestingSettings& settings, const std::optional<TestingDatas>& customDatas) {
    currentSettings = settings;
    IsActive = true;
    CurrentTestingLevelIndex = settings.levelIndex;
    // Victories of an earlier session must not count towards this one.
    currentTestingData.clear();
    DebugControlled::settings.timeScale = settings.timeScale;

    if (customDatas) {
        // Nothing will be played, so the session is closed and the time scale restored before the
        // calculation.
        Finish();
        CalculateConfiguration(customDatas->datas, commonSettings, settings);
    } else {
        DebugControlled::SetTimeScale();
        SerializeManager::SetLevelIndex(settings.levelIndex, {}, false, false);
        Scenes::Load("LevelLoading");
    }
}

void TestingSystem::ImportAndCalculate(const TestingSettings& settings) {
    if (const auto records = Import(DataFolder::Path(RecordsFile(settings.levelIndex)))) {
        Initialize(settings, records);
    }
}

std::optional<TestingSystem::Result> TestingSystem::ImportAndCalculateStatic(const TestingSettings& settings,
                                                                             const TestingSystemSettings& common,
                                                                             const std::filesystem::path& path) {
    const auto records = Import(path);
    return records ? CalculateConfiguration(records->datas, common, settings) : std::nullopt;
}

bool TestingSystem::IsRecording() const {
    // Another level played during a session is neither changed nor recorded.
    return IsActive && CurrentTestingLevelIndex == SerializeManager::levelIndex();
}

void TestingSystem::PrepareLevel(LevelSettings& level) const {
    if (IsRecording() && commonSettings.autoSetDefaultStepsOrSeconds) {
        // Both are set, so the level gets the default whether it counts moves or seconds.
        level.DefaultNumSteps = level.DefaultTime = commonSettings.defaultSteps;
        level.interactiveTutorialIndex = -1;
    }
}

void TestingSystem::OnLevelVictory(const TestingData& record, int levelVersion) {
    if (!IsRecording()) {
        return;
    }
    currentTestingData.push_back(record);
    // Saved after each victory, so a session broken off early still leaves its records. It must
    // come before Finish, which resets the index that names the file.
    SaveData(levelVersion);
    // With a count of 10, the ninth victory reloads the level and the tenth goes on to the
    // calculation.
    if (std::ssize(currentTestingData) < currentSettings.testingCount) {
        Scenes::Load("LevelLoading");
        return;
    }
    Finish();
    CalculateConfiguration(currentTestingData, commonSettings, currentSettings);
    Scenes::Load("TestingScene");
}

void TestingSystem::SaveData(int levelVersion) const {
    DataFolder::Save(RecordsFile(CurrentTestingLevelIndex), TestingDatas(currentTestingData, levelVersion));
}

void TestingSystem::Finish() {
    IsActive = false;
    CurrentTestingLevelIndex = -1;
    // Empty until Start has run, and then there is nothing to restore.
    if (defaultTimeScale) {
        DebugControlled::settings.timeScale = *defaultTimeScale;
    }
}

} // namespace purrlark

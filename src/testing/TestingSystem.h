#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/scene/Singleton.h"
#include "testing/TestingSettings.h"

namespace purrlark {

struct LevelSettings;

/// The balancing tool: it turns a level's recorded victories into a move count and star thresholds, and writes a
/// balanced copy of the level under "Testing" in the data folder. It reports to the log.
class TestingSystem : public Singleton<TestingSystem> {
public:
    using StarsCost = std::array<int, 3>;

    struct Result {
        int stepsOrSeconds = 0;
        StarsCost starsCost{};
        bool isTooFewSteps = false;
        bool isTooManySteps = false;
    };

    TestingSystemSettings commonSettings;
    bool IsActive = false;
    int CurrentTestingLevelIndex = -1;

    /// With records it calculates at once. Without, it starts the level again and again until it has enough.
    void Initialize(const TestingSettings& settings, const std::optional<TestingDatas>& customDatas);
    void ImportAndCalculate(const TestingSettings& settings);

    /// The level generator and the level call these; they do nothing unless this level is being recorded.
    void PrepareLevel(LevelSettings& level) const;
    void OnLevelVictory(const TestingData& record, int levelVersion);

    /// Both log an error and write nothing when the records are of no use.
    static std::optional<Result> ImportAndCalculateStatic(const TestingSettings& settings,
                                                          const TestingSystemSettings& common,
                                                          const std::filesystem::path& path);
    static std::optional<Result> CalculateConfiguration(const std::vector<TestingData>& records,
                                                        const TestingSystemSettings& common,
                                                        const TestingSettings& settings);

    /// There must be a record.
    static int CalculateStepsOrSeconds(const LevelSettings& level, const std::vector<TestingData>& records,
                                       const TestingSystemSettings& common, const TestingSettings& settings);
    /// Nothing when none of the games would have been won within `stepsResult`.
    static std::optional<StarsCost> CalculateStarsCost(const LevelSettings& level,
                                                       const std::vector<TestingData>& records, int stepsResult,
                                                       const TestingSystemSettings& common,
                                                       const TestingSettings& settings);
    static void ChangeAndSaveConfig(LevelSettings level, int stepsOrSeconds, const StarsCost& starsCost,
                                    const TestingSettings& settings);
    /// To the nearest hundred; a half goes to the even one.
    static int RoundOff(double value);

    // Names in the data folder.
    static std::string RecordsFile(int levelIndex);
    static std::string BalancedFile(int levelIndex);

private:
    void Wake() override { ClaimPersistent(); }
    void Start() override;
    void OnDestroy() override;

    bool IsRecording() const;
    void SaveData(int levelVersion) const;
    void Finish();

    TestingSettings currentSettings;
    std::vector<TestingData> currentTestingData;
    std::optional<float> defaultTimeScale;
};

} // namespace purrlark

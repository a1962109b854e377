/*
 * Checks that the numbers in the settings have bounds, and that a file which breaks a bound is
 * refused as a whole. The first test walks through default records and asks the archive for
 * numbers without bounds. The others lay a folder over the shipped content, read settings through
 * it and compare the result and the log. The fixture collects that log, and its destructor undoes
 * both global changes, the listener and the override folder.
 */
#include <gmock/gmock.h>

#include "data/level/LevelSettings.h"
#include "data/loading/LoadingSceneHintsSettings.h"
#include "data/settings/AchievementSettings.h"
#include "data/settings/AdsSettings.h"
#include "data/settings/AutoSynchronizationSettings.h"
#include "data/settings/CommonSettings.h"
#include "data/settings/DebugSettings.h"
#include "data/settings/FeauturesSettings.h"
#include "data/settings/LevelMechanicsShowingSettings.h"
#include "data/settings/MarkEffectsSettings.h"
#include "data/settings/ModeLevelContentSettings.h"
#include "data/settings/RateGameSettings.h"
#include "data/settings/SoundSettings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/storage/TemporaryFolder.h"
#include "testing/ComplexityCalculatorSettings.h"
#include "testing/TestingSettings.h"

namespace purrlark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A record with one element in each of its lists, so that their fields are written too.
template <class Record>
std::vector<std::string> Unbounded(Record record) {
    // Takes its own copy of the record, so temporaries can be passed in. The result names the
    // numbers for which no bounds were given, and an empty list is the pass.
    return Archive::FindUnbounded([&](Archive& archive) { archive.Value(record); });
}

TEST(ContentBounds, EveryNumberOfTheSettingsHasBounds) {
    // Lists that start out empty would hide the fields of their elements, so each gets one element
    // here, default-made or a plain number.
    LevelSettings level;
    level.customTypeMarkIndexes.emplace_back();
    level.usingMarks.emplace_back();
    level.orderPairs.emplace_back();
    level.exceptBoss = {0};
    level.exceptVisitors = {0};
    MarkEffectsSettings effects;
    effects.settings.emplace_back();
    LoadingSceneHintsSettings hints;
    hints.hints.emplace_back();
    SoundSettings sound;
    sound.sounds.emplace_back();
    ComplexityCalculatorSettings complexity;
    complexity.mechanicComplexity.emplace_back();
    complexity.orderTypeComplexity.emplace_back();
    DebugSettings debug;
    debug.testLevelIndexes = {1};
    RateGameSettings rate;
    rate.levelIndexesForShowing = {1};

    for (const auto& unbounded : {
             Unbounded(CommonSettings{}),
             Unbounded(level),
             Unbounded(effects),
             Unbounded(hints),
             Unbounded(sound),
             Unbounded(complexity),
             Unbounded(debug),
             Unbounded(rate),
             Unbounded(AchievementSettings{}),
             Unbounded(AdsSettings{}),
             Unbounded(AutoSynchronizationSettings{}),
             Unbounded(FeauturesSettings{}),
             Unbounded(LevelMechanicsShowingSettings{}),
             Unbounded(ModeLevelContentSettings{}),
             Unbounded(TestingSystemSettings{}),
         }) {
        // On failure the matcher prints the names of the fields that still need bounds.
        EXPECT_THAT(unbounded, IsEmpty());
    }
}

/// A folder laid over the shipped content, and what is logged while it is.
class ContentOutOfBounds : public testing::Test {
protected:
    ContentOutOfBounds() {
        // Anything that is not a warning lands in errors, so the checks for an empty list there
        // cover each other severity that is passed on.
        Log::SetListener([this](Log::Severity severity, std::string_view line) {
            (severity == Log::Severity::Warning ? warnings : errors).emplace_back(line);
        });
    }

    ~ContentOutOfBounds() override {
        // The listener holds a pointer to this fixture and the override is global. Left in place,
        // the one would write into destroyed vectors and the other would change what later tests
        // read.
        Log::SetListener({});
        Content::SetOverrideFolder({});
    }

    TemporaryFolder folder;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

template <class Record>
std::string Read(std::string_view name) {
    // Turns the record back into JSON, so that two readings of any type can be compared as text.
    return ToJson(LoadSettings<Record>(name));
}

// One faulty file and the warning expected for it. The text need not be out of range by itself: an
// isNoMovingThreshold of 0.01 is refused because isMovingThreshold is 0.001 in the same file. A
// list that lacks entries is named as a whole, and a single bad entry with its position, as in
// levelIndexesForShowing[1].
struct Fault {
    std::string name;
    std::string text;
    /// The field that the warning names.
    std::string field;
    // A plain function pointer is enough, because the name is passed in with the call; each
    // instance of Read fits it.
    std::string (*read)(std::string_view);
};

// Each of these hung the game, crashed it, or showed a player what made no sense.
const Fault Faults[] = {
    {"MarkEffectsSettings", R"({"settings": [{"type": "Portal", "startPoolCount": 1e9}]})",
     "settings[0].startPoolCount", Read<MarkEffectsSettings>},
    {"MarkEffectsSettings", R"({})", "settings", Read<MarkEffectsSettings>},
    {"ModeLevelContentSettings", R"({"settings": [{"type": "Classic"}]})", "settings", Read<ModeLevelContentSettings>},
    {"LoadingSceneHintsSettings", R"({"minimumLoadingTimeInSeconds": 3600})", "minimumLoadingTimeInSeconds",
     Read<LoadingSceneHintsSettings>},
    {"LoadingSceneHintsSettings", R"({"hints": [{"concreteLevelId": 500}]})", "hints[0].concreteLevelId",
     Read<LoadingSceneHintsSettings>},
    {"CommonSettings", R"({"swapSpeed": 0})", "swapSpeed", Read<CommonSettings>},
    {"CommonSettings", R"({"gravityScale": -3})", "gravityScale", Read<CommonSettings>},
    {"CommonSettings", R"({"isMovingThreshold": 0.001, "isNoMovingThreshold": 0.01})", "isNoMovingThreshold",
     Read<CommonSettings>},
    {"AdsSettings", R"({"fishRewardAmount": -2147483648})", "fishRewardAmount", Read<AdsSettings>},
    {"SoundSettings", R"({"sounds": [{"sound": "Combo", "singleClip": ""}]})", "sounds[0].singleClip",
     Read<SoundSettings>},
    {"SoundSettings", R"({"sounds": [{"sound": "Combo", "variousClips": ["effects/combo", "effects/none"]}]})",
     "sounds[0].variousClips[1]", Read<SoundSettings>},
    {"SoundSettings", R"({"musicClips": []})", "musicClips", Read<SoundSettings>},
    {"LevelMechanicsShowingSettings", R"({"mechanicSprites": []})", "mechanicSprites",
     Read<LevelMechanicsShowingSettings>},
    {"ComplexityCalculatorSettings", R"({"mechanicComplexity": [{"type": "Wall", "complexity": 1}]})",
     "mechanicComplexity", Read<ComplexityCalculatorSettings>},
    {"RateGameSettings", R"({"levelIndexesForShowing": [16, 0]})", "levelIndexesForShowing[1]", Read<RateGameSettings>},
};

TEST_F(ContentOutOfBounds, AValueOutsideItsBoundsGivesWayToTheShippedFileWithOneWarning) {
    for (const Fault& fault : Faults) {
        // The shipped file has to be read with no folder laid over it, or the expected value would
        // come from the content under test.
        Content::SetOverrideFolder({});
        const std::string shipped = fault.read(fault.name);
        const std::string path = SettingsPath(fault.name);
        WriteFileAtomically(folder.Path() / path, fault.text);
        Content::SetOverrideFolder(folder.Path());
        // Only the reading that follows may be counted, since exactly one warning is expected from
        // it.
        warnings.clear();

        EXPECT_EQ(fault.read(fault.name), shipped) << fault.text;
        // ElementsAre with a single matcher also fixes the number of warnings. The line has to
        // begin with the path and then the field, so a warning about a different field of the same
        // file fails.
        EXPECT_THAT(warnings, ElementsAre(AllOf(testing::StartsWith(path + ": " + fault.field + ": "),
                                                testing::EndsWith("the shipped file is used in its place"))))
            << fault.text;
        // Leaves the folder empty again, so that the next case has only its own file laid over the
        // content.
        std::filesystem::remove(folder.Path() / path);
    }
    // The list is never cleared in the loop, so this one check covers all the cases.
    EXPECT_THAT(errors, IsEmpty());
}

// The counterpart of the faults above: a value that lies on its bound has to be read as it stands,
// without a warning. The level id 1030 is taken here while 500 is refused there, so an id is not
// out of bounds merely for being high.
TEST_F(ContentOutOfBounds, TheBoundsThemselvesAreTaken) {
    WriteFileAtomically(folder.Path() / SettingsPath("CommonSettings"),
                        R"({"swapSpeed": 0.5, "gravityScale": 50, "lifesMaximum": 20})");
    WriteFileAtomically(folder.Path() / SettingsPath("LoadingSceneHintsSettings"),
                        R"({"minimumLoadingTimeInSeconds": 10, "hints": [{"concreteLevelId": 1030}]})");
    Content::SetOverrideFolder(folder.Path());

    const auto common = LoadSettings<CommonSettings>("CommonSettings");
    // The value 0.5 has an exact binary form, so comparing without a tolerance is sound. The other
    // numbers are whole.
    EXPECT_EQ(common.swapSpeed, 0.5f);
    EXPECT_EQ(common.gravityScale, 50);
    EXPECT_EQ(LoadSettings<LoadingSceneHintsSettings>("LoadingSceneHintsSettings").minimumLoadingTimeInSeconds, 10);
    // The maximum of lives is not compared itself; that no warning came is what shows it was
    // accepted.
    EXPECT_THAT(warnings, IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace purrlark

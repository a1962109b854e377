/*
 * Guards the settings files that can be replaced from outside the game. One test walks the
 * settings records for numbers without bounds, one ties the required number of tutorials to what
 * the levels name, and the last spoils one value of a shipped file at a time and expects the
 * shipped file to be used instead. That last test works through a temporary override folder and a
 * log listener, both of them global, which are set and taken back for each case.
 */
#include <gmock/gmock.h>

#include "data/Configurations.h"
#include "data/level/LevelSettings.h"
#include "data/progress/ProgressFile.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Settings.h"
#include "engine/storage/TemporaryFolder.h"
#include "features/fridges/FridgeSettings.h"
#include "features/promo/ABTestSystem.h"
#include "features/promo/LocalPromoSettings.h"
#include "features/rewards/DailyRewardSystem.h"
#include "features/supercats/SuperCatSettings.h"
#include "features/tasks/DailyTaskSettings.h"
#include "features/tutor/TutorCatSettings.h"
#include "features/tutorial/InteractiveTutorialSettings.h"

namespace purrlark {
namespace {

// Takes the record by value because the archive needs one it may write to. The result names the
// fields without bounds, so a failure tells which to mend.
template <class Record>
std::vector<std::string> Unbounded(Record record) {
    return Archive::FindUnbounded([&](Archive& archive) { archive.Value(record); });
}

TEST(FeatureSettings, EveryNumberHasBounds) {
    LocalPromoCatalog offers;
    // Lists are empty by default, and the fields of an element are visited only if there is one,
    // so each list needs a default element. A new list in any of these records needs one here too,
    // or its numbers go unchecked.
    offers.localPromoSettings.emplace_back();
    DailyRewardSettings gifts;
    gifts.dailyRewards.emplace_back();
    SuperCatSettings cats;
    cats.superCatSettingsList.settings.emplace_back();
    DailyTaskSettings tasks;
    tasks.extraMarksCollect.emplace_back();
    tasks.bigPrizes.emplace_back();
    TutorCatSettings tutors;
    tutors.elements.emplace_back();
    InteractiveTutorialSettings tutorials;
    tutorials.sequences.emplace_back().sequenceSteps.emplace_back();

    for (const auto& found :
         {Unbounded(FridgeSettings{}), Unbounded(ABTestSettings{}), Unbounded(offers), Unbounded(gifts),
          Unbounded(cats), Unbounded(tasks), Unbounded(tutors), Unbounded(tutorials)}) {
        EXPECT_THAT(found, testing::IsEmpty());
    }
}

// A tutorials' file that is cut short must not leave a level without its lesson.
TEST(FeatureSettings, TheTutorialsThatMustBeThereAreThoseThatTheLevelsName) {
    // Takes the highest lesson index over all main levels; -1 would remain if none named a lesson.
    // When a level comes to name a later lesson, the constant has to follow, since it decides how
    // many tutorials a file must have.
    int last = -1;
    for (int level = 1; level <= ProgressFile::MainLevelCount; ++level) {
        last = std::max(last, Configurations::GetLevelSettings(level).interactiveTutorialIndex);
    }
    EXPECT_EQ(last, InteractiveTutorialSettings::LastNamedByLevels);
}

/// What the game does with a file: read it as the record, or else the shipped file, and tell which text served.
template <class Record>
std::function<Json(std::string_view)> ReadAs() {
    // The callback may run twice, first on the replaced file and then on the shipped one. FromJson
    // stands before the assignment, so a text it rejects never reaches inForce, and what is
    // returned is the text that passed.
    return [](std::string_view path) {
        Json inForce;
        Content::ReadOrShipped(path, [&](const std::string& text) {
            FromJson<Record>(text, path);
            inForce = ParseJson(text, path);
        });
        return inForce;
    };
}

/// A replaced file that breaks one rule gives way to the shipped one, with one warning that names file and field.
TEST(FeatureSettings, AValueThatPlayCannotBearGivesWayToTheShippedFile) {
    // One spoiled value: pointer is the place in the document, value is what goes there, and
    // warning is a part of the message to expect. The reader is kept as a function because each
    // file has a record type of its own.
    struct Case {
        std::string file;
        std::function<Json(std::string_view)> read;
        std::string pointer;
        Json value;
        std::string warning;
    };
    const auto tasks = ReadAs<DailyTaskSettings>();
    const auto gifts = ReadAs<DailyRewardSettings>();
    const auto cats = ReadAs<SuperCatSettings>();
    const auto offers = ReadAs<LocalPromoCatalog>();
    const auto tutorials = ReadAs<InteractiveTutorialSettings>();
    // Some rules join two fields, so the warning can name another field than the one changed:
    // catsAmount 5 is reported against catTapAimCount, and fishCountMin 300 against fishCountMax.
    // Writing Frank over entry 8 makes Helga the one that is missing. In these braces {30, 10}
    // becomes a JSON array, while a list of pairs that begin with a string becomes an object.
    const std::vector<Case> cases{
        {"DailyTaskSettings", tasks, "/catTapAimCount", 0, "catTapAimCount: 0 is out of range"},
        {"DailyTaskSettings", tasks, "/feedCatsAimCount", -5, "feedCatsAimCount: -5 is out of range"},
        {"DailyTaskSettings", tasks, "/catsAmount", 5, "catTapAimCount: asks for more cats than catsAmount places"},
        {"DailyTaskSettings", tasks, "/butterflySpawnDelay", {30, 10}, "butterflySpawnDelay: the shortest wait"},
        {"DailyRewardSettings", gifts, "/dailyRewards/0/count", 1e9,
         "dailyRewards[0].count: 1000000000 is out of range"},
        {"DailyRewardSettings", gifts, "/dailyRewards/2/count", 0, "dailyRewards[2].count: must be positive"},
        {"SuperCatSettings", cats, "/superCatSettingsList/settings/5/cost", 0, "settings[5].cost: 0 is out of range"},
        {"SuperCatSettings",
         cats,
         "/superCatSettingsList/settings/8",
         {{"type", "Frank"}, {"cost", 800}},
         "settings.Helga: is missing"},
        {"FridgeSettings", ReadAs<FridgeSettings>(), "/fishCountMin", 300, "fishCountMax: is below fishCountMin"},
        {"LocalPromoSettings", offers, "/localPromoSettings/0/shortContentString", "gf-5",
         "shortContentString: a kit's"},
        {"LocalPromoSettings", offers, "/localPromoSettings/1/ExpireMinuteTime", 0,
         "ExpireMinuteTime: 0 is out of range"},
        {"InteractiveTutorialSettings", tutorials, "/sequences/0", Json::object(),
         "sequences[0].sequenceSteps: needs a step"},
        {"InteractiveTutorialSettings", tutorials, "/sequences/2/sequenceSteps/0/delayBeforeStart", 1e9,
         "delayBeforeStart: 1000000000 is out of range"},
        {"TutorCatSettings", ReadAs<TutorCatSettings>(), "/elements/3/levelIndex", -5,
         "elements[3].levelIndex: -5 is out of range"},
    };
    for (const Case& each : cases) {
        // A new folder for each case holds just the one spoiled file, so no case sees the damage
        // of another.
        const TemporaryFolder folder;
        const std::string path = SettingsPath(each.file);
        const Json shipped = ParseJson(Content::Read(path), path);
        Json document = shipped;
        // Creates the key if it is not there, so a misspelt pointer adds a field instead of
        // changing one; the case then fails for want of its warning.
        document[Json::json_pointer(each.pointer)] = each.value;
        WriteFileAtomically(folder.Path() / path, document.dump());

        std::vector<std::string> warnings;
        // The listener writes to a vector that lives for one turn of the loop, so it has to be
        // removed before the turn ends.
        Log::SetListener([&](Log::Severity, std::string_view line) { warnings.emplace_back(line); });
        Content::SetOverrideFolder(folder.Path());
        const Json inForce = each.read(path);
        // Both settings are global and would otherwise reach into the next case and other tests,
        // by when the folder and the vector no longer exist.
        Content::SetOverrideFolder({});
        Log::SetListener({});

        EXPECT_EQ(inForce, shipped) << each.pointer;
        // ElementsAre with a single matcher also fixes the number: a second warning fails the case
        // just as a missing one does.
        EXPECT_THAT(warnings, testing::ElementsAre(
                                  testing::AllOf(testing::StartsWith(path + ": "), testing::HasSubstr(each.warning))))
            << each.pointer;
    }
}

} // namespace
} // namespace purrlark

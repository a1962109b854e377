/*
 * Checks the settings files in three passes. Each file with a record is loaded as that record and,
 * for a few, held to rules that reach into other files. The maps are then checked together, since
 * their levels must be unique across all of them. Last, each settings file is walked as plain
 * JSON, and its texts are checked as text keys or as names. Faults are gathered in the one
 * ContentCheck that is passed all the way down.
 */
#include "lab/check/ContentCheck.h"

#include <fmt/core.h>

#include <map>

#include "data/Configurations.h"
#include "data/progress/ProgressFile.h"
#include "engine/storage/Json.h"
#include "engine/storage/Settings.h"
#include "features/tasks/DailyTaskSettings.h"
#include "features/tutor/TutorCatSettings.h"
#include "features/tutorial/InteractiveTutorialSettings.h"
#include "interface/map/CityLayout.h"
#include "lab/ContentRecords.h"
#include "platform/Deployment.h"
#include "platform/RemoteConfig.h"
#include "platform/database/Database.h"

namespace purrlark {
namespace {

/// One settings file, for the rules that its record cannot state itself.
struct File {
    // Only a reference, so a File is made for one call of its rules and not kept.
    ContentCheck& check;
    std::string path;

    void Require(bool isSound, std::string_view field, std::string_view problem) const {
        check.Require(isSound, path, field, problem);
    }

    void RequireLevel(int index, std::string_view field) const {
        Require(Configurations::IsLevel(index), field, fmt::format("there is no level {}", index));
    }
};

using Rules = std::function<void(const File&, const std::any& record)>;

// Wraps rules for one type of record in a function that takes std::any, so that one map can hold
// them all. The path it is filed under must be that of a file read as `Record`.
template <class Record>
Rules RulesOf(void (*rules)(const File&, const Record&)) {
    return [rules](const File& file, const std::any& record) { rules(file, RecordIn<Record>(record)); };
}

void DailyTaskRules(const File& file, const DailyTaskSettings& tasks) {
    for (const City city : EnumValues<City>()) {
        const CityLayout layout = CityLayout::Load(city);
        // Strictly fewer, as one point has to be left over: with 10 points, 9 cats pass and 10 are
        // a fault. The smallest city sets the limit.
        file.Require(tasks.catsAmount < std::ssize(layout.spawnPoints), "catsAmount",
                     fmt::format("leaves no point for the hidden object in {}", EnumName(city)));
    }
}

void DeploymentRules(const File& file, const Deployment& deployment) {
    // An empty id is allowed.
    file.Require(deployment.userId.empty() || Database::IsKey(deployment.userId), "userId",
                 "may hold only letters, digits, dashes and underscores");
    // Goes through `check`, because the fault is in the remote config's file and not in the
    // deployment's own.
    file.check.Require(RemoteConfig(deployment).Activate(Content::Read(SettingsPath("RemoteConfig"))),
                       SettingsPath("RemoteConfig"), "values", "must be texts, numbers, true or false");
}

void TutorialRules(const File& file, const InteractiveTutorialSettings& settings) {
    const auto messageCount = std::ssize(LoadSettings<TutorCatSettings>("TutorCatSettings").elements);
    for (const InteractiveTutorialSequence& sequence : settings.sequences) {
        const std::string field = fmt::format("sequences[{}]", sequence.name);
        for (const InteractiveTutorialSequenceStep& step : sequence.sequenceSteps) {
            // Indices count from zero: with 5 messages, 4 passes and 5 is a fault.
            file.Require(step.fullCatTutorIndex < messageCount, field,
                         fmt::format("there is no tutor cat's message {}", step.fullCatTutorIndex));
        }
    }
}

/// The files also hold what only the map's picture is drawn from, so spare keys are no fault here.
void CheckMaps(ContentCheck& check) {
    // Kept across all maps, so that a level placed in two cities is found as well as one placed
    // twice in the same city.
    std::set<int> placed;
    bool readAll = true;
    for (const ContentRecord& record : ContentRecords()) {
        if (!record.path.starts_with("settings/maps/")) {
            continue;
        }
        // Loaded on a line of its own, so that the remaining maps are still read after one has
        // failed.
        const auto read = check.Load(record);
        readAll = readAll && read.has_value();
        // A map that did not load counts as one without levels.
        for (const CityLayout::LevelSpot& spot : read ? RecordIn<CityLayout>(*read).levels : CityLayout{}.levels) {
            check.Require(placed.insert(spot.index).second, record.path, "levels",
                          fmt::format("level {} has another place too", spot.index));
        }
    }
    // A map that could not be read is a fault already, and its levels are not missing for it.
    check.Require(!readAll || placed.size() == ProgressFile::MainLevelCount + ProgressFile::BonusLevelCount,
                  "settings/maps", "levels", "not every level has a place");
}

// `field` is the whole path to the value, so a text also counts when the word stands in the name
// of something around it. Case matters.
bool HoldsTextKeys(std::string_view field) {
    const auto mentions = [field](std::string_view word) { return field.find(word) != std::string_view::npos; };
    return mentions("LocId") || mentions("LocID") || mentions("LocalizationId");
}

void CheckNames(ContentCheck& check, const std::string& path, const std::string& field, const Json& value) {
    // An empty text key is not looked up as a text but goes on to CheckName.
    if (value.is_string() && HoldsTextKeys(field) && !value.get_ref<const std::string&>().empty()) {
        check.RequireText(value.get<std::string>(), path, field);
    } else if (value.is_string()) {
        check.CheckName(value.get<std::string>(), path, field);
    } else if (value.is_structured()) {
        for (const auto& [key, inner] : value.items()) {
            // Builds the path as it goes down: {"a": [{"b": "x"}]} reaches "x" as a[0].b. The
            // outermost key stands alone, without a dot or brackets.
            const std::string step = value.is_array() ? "[" + key + "]" : "." + key;
            CheckNames(check, path, field.empty() ? key : field + step, inner);
        }
    }
}

} // namespace

void CheckSettings(ContentCheck& check) {
    // Keyed by the record's path. A file that is not here has only its record to satisfy.
    const std::map<std::string, Rules> rules{
        {SettingsPath("DailyTaskSettings"), RulesOf(DailyTaskRules)},
        {SettingsPath("Deployment"), RulesOf(DeploymentRules)},
        {SettingsPath("InteractiveTutorialSettings"), RulesOf(TutorialRules)},
    };
    // The file must be there and be read as its record, with no key to spare.
    for (const ContentRecord& record : ContentRecords()) {
        // The maps are left to CheckMaps, which allows them spare keys.
        if (!record.path.starts_with("settings/") || record.path.starts_with("settings/maps/")) {
            continue;
        }
        const auto read = check.Load(record);
        // Rules run only on a record that was read, since they are handed its contents.
        if (const auto found = rules.find(record.path); read && found != rules.end()) {
            check.Attempt([&] { found->second(File{check, record.path}, *read); });
        }
    }
    CheckMaps(check);
    CheckBounds(check, ContentRecords());

    // Goes by the files and not by the records, so a file that has no record is checked as well.
    for (const std::string& path : Content::List("settings", ".json")) {
        check.Attempt([&] { CheckNames(check, path, "", ParseJson(Content::Read(path), path)); });
    }
}

} // namespace purrlark

/*
 * Builds the list of content files that are read as records, pairing each path with the type that
 * reads it, and looks entries up by path. The list is made at the first call of ContentRecords()
 * and kept unchanged from then on. Making it also works out each record type's declared fields
 * through DeclaredOf(), which relies on FillEmptyLists() to show what the elements of empty lists
 * hold.
 */
#include "lab/ContentRecords.h"

#include <set>

#include "data/Configurations.h"
#include "data/level/LevelSettings.h"
#include "data/loading/LoadingSceneHintsSettings.h"
#include "data/progress/ProgressFile.h"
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
#include "engine/core/Enum.h"
#include "engine/storage/Settings.h"
#include "features/fridges/FridgeSettings.h"
#include "features/promo/ABTestSystem.h"
#include "features/promo/LocalPromoSettings.h"
#include "features/rewards/DailyRewardSystem.h"
#include "features/supercats/SuperCatSettings.h"
#include "features/tasks/kinds/CountingDailyTasks.h"
#include "features/tutor/TutorCatSettings.h"
#include "features/tutorial/InteractiveTutorialSettings.h"
#include "interface/help/HelpPanelSettings.h"
#include "interface/map/CityLayout.h"
#include "interface/shops/ShopSettings.h"
#include "platform/Deployment.h"
#include "testing/ComplexityCalculatorSettings.h"
#include "testing/TestingSettings.h"

namespace purrlark {

// `node` must be part of `document`, since `reads` is asked about the whole document with the
// trial element already in place. If it refuses, the list is emptied again, so a failed try leaves
// no trace. A filled list is not searched further in the same call: its `{}` has no fields until
// DeclaredOf() reads and writes the record again, and the next round then reaches the lists
// within.
bool detail::FillEmptyLists(Json& node, const Json& document, const std::function<bool(const Json&)>& reads) {
    if (node.is_array() && node.empty()) {
        node.push_back(Json::object());
        if (reads(document)) {
            return true;
        }
        node.clear();
        return false;
    }
    bool filled = false;
    if (node.is_structured()) {
        for (Json& inner : node) {
            // The recursive call stands before `||` on purpose of evaluation: the other way round,
            // the first list filled would stop its later siblings from being visited.
            filled = FillEmptyLists(inner, document, reads) || filled;
        }
    }
    return filled;
}

namespace {

/// Those of the shipped files, and those that the game asks for, present or not.
std::set<std::string> LevelPaths() {
    // A path both shipped and asked for is kept once, because the set drops duplicates. The set
    // also orders paths as text, not by level number. An entry may therefore name a file that does
    // not exist, which whoever opens it has to allow for.
    const std::vector<std::string> present = Content::List("levels", ".json");
    std::set<std::string> paths(present.begin(), present.end());
    // Level 0 is added apart because the main levels below run from 1 to MainLevelCount inclusive.
    // Bonus levels count from FirstBonusLevel itself, so a count of 3 gives that number and the
    // two after it.
    paths.insert(Configurations::LevelPath(0));
    for (int level = 1; level <= ProgressFile::MainLevelCount; ++level) {
        paths.insert(Configurations::LevelPath(level));
    }
    for (int level = 0; level < ProgressFile::BonusLevelCount; ++level) {
        paths.insert(Configurations::LevelPath(ProgressFile::FirstBonusLevel + level));
    }
    return paths;
}

std::vector<ContentRecord> AllRecords() {
    // The type and the file name need not agree: LocalPromoCatalog is read from
    // "LocalPromoSettings". A wrong pairing here would still compile, so check both when adding a
    // line.
    std::vector<ContentRecord> records{
        ContentRecordOf<ABTestSettings>(SettingsPath("ABTestSettings")),
        ContentRecordOf<AchievementSettings>(SettingsPath("AchievementSettings")),
        ContentRecordOf<AdsSettings>(SettingsPath("AdsSettings")),
        ContentRecordOf<AutoSynchronizationSettings>(SettingsPath("AutoSynchronizationSettings")),
        ContentRecordOf<CommonSettings>(SettingsPath("CommonSettings")),
        ContentRecordOf<ComplexityCalculatorSettings>(SettingsPath("ComplexityCalculatorSettings")),
        ContentRecordOf<DailyRewardSettings>(SettingsPath("DailyRewardSettings")),
        ContentRecordOf<DailyTaskSettings>(SettingsPath("DailyTaskSettings")),
        ContentRecordOf<DebugSettings>(SettingsPath("DebugSettings")),
        ContentRecordOf<Deployment>(SettingsPath("Deployment")),
        ContentRecordOf<FeauturesSettings>(SettingsPath("FeauturesSettings")),
        ContentRecordOf<FridgeSettings>(SettingsPath("FridgeSettings")),
        ContentRecordOf<HelpPanelSettings>(SettingsPath("HelpPanelSettings")),
        ContentRecordOf<InteractiveTutorialSettings>(SettingsPath("InteractiveTutorialSettings")),
        ContentRecordOf<LevelMechanicsShowingSettings>(SettingsPath("LevelMechanicsShowingSettings")),
        ContentRecordOf<LoadingSceneHintsSettings>(SettingsPath("LoadingSceneHintsSettings")),
        ContentRecordOf<LocalPromoCatalog>(SettingsPath("LocalPromoSettings")),
        ContentRecordOf<MarkEffectsSettings>(SettingsPath("MarkEffectsSettings")),
        ContentRecordOf<ModeLevelContentSettings>(SettingsPath("ModeLevelContentSettings")),
        ContentRecordOf<RateGameSettings>(SettingsPath("RateGameSettings")),
        ContentRecordOf<ShopSettings>(SettingsPath("ShopSettings")),
        ContentRecordOf<SoundSettings>(SettingsPath("SoundSettings")),
        ContentRecordOf<SuperCatSettings>(SettingsPath("SuperCatSettings")),
        ContentRecordOf<TestingSystemSettings>(SettingsPath("TestingSystemSettings")),
        ContentRecordOf<TutorCatSettings>(SettingsPath("TutorCatSettings")),
    };
    // One entry for each value of City, so a new city needs a matching file name from
    // CityFileName() but no new line here.
    for (const City city : EnumValues<City>()) {
        records.push_back(ContentRecordOf<CityLayout>(SettingsPath("maps/" + CityFileName(city)), UnknownKeys::Ignore));
    }
    // The level entries share one set of declared fields, worked out for the first LevelSettings
    // entry and pointed to by the rest.
    for (const std::string& path : LevelPaths()) {
        records.push_back(ContentRecordOf<LevelSettings>(path));
    }
    return records;
}

} // namespace

// A local static is built once, even if several threads make the first call together. As the list
// never changes afterwards, pointers into it from FindContentRecord() stay valid while the program
// runs.
const std::vector<ContentRecord>& ContentRecords() {
    static const std::vector<ContentRecord> records = AllRecords();
    return records;
}

// The path must be spelt exactly as SettingsPath(), LevelPath() or Content::List() gives it, since
// the comparison is plain text.
const ContentRecord* FindContentRecord(std::string_view path) {
    const auto& records = ContentRecords();
    const auto found = std::ranges::find(records, path, &ContentRecord::path);
    return found == records.end() ? nullptr : &*found;
}

} // namespace purrlark

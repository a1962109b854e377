#include "lab/check/ContentCheck.h"

#include <fmt/core.h>

#include "data/Configurations.h"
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
#include "data/types/SimpleMarkType.h"
#include "data/utilities/ListExtensions.h"
#include "engine/storage/Json.h"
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
#include "platform/RemoteConfig.h"
#include "platform/database/Database.h"
#include "scenes/map/MapCat.h"
#include "testing/ComplexityCalculatorSettings.h"
#include "testing/TestingSettings.h"

namespace purrlark {
namespace {

/// One settings file, for the rules that its record cannot state itself.
struct File {
    ContentCheck& check;
    std::string path;

    void Require(bool isSound, std::string_view field, std::string_view problem) const {
        check.Require(isSound, path, field, problem);
    }

    void RequireLevel(int index, std::string_view field) const {
        Require(Configurations::IsLevel(index), field, fmt::format("there is no level {}", index));
    }
};

/// The file must be there and be read as this record, with no key to spare.
template <class Record>
void CheckRecord(ContentCheck& check, std::string_view name, void (*rules)(const File&, const Record&) = nullptr) {
    const File file{check, SettingsPath(name)};
    if (const auto record = check.Load<Record>(file.path); record && rules != nullptr) {
        check.Attempt([&] { rules(file, *record); });
    }
}

void DailyTaskRules(const File& file, const DailyTaskSettings& tasks) {
    for (const City city : EnumValues<City>()) {
        const CityLayout layout = CityLayout::Load(city);
        file.Require(tasks.catsAmount < std::ssize(layout.spawnPoints), "catsAmount",
                     fmt::format("leaves no point for the hidden object in {}", EnumName(city)));
    }
}

void DeploymentRules(const File& file, const Deployment& deployment) {
    file.Require(deployment.userId.empty() || Database::IsKey(deployment.userId), "userId",
                 "may hold only letters, digits, dashes and underscores");
    file.check.Require(RemoteConfig(deployment).Activate(Content::Read(SettingsPath("RemoteConfig"))),
                       SettingsPath("RemoteConfig"), "values", "must be texts, numbers, true or false");
}

void TutorialRules(const File& file, const InteractiveTutorialSettings& settings) {
    const auto messageCount = std::ssize(LoadSettings<TutorCatSettings>("TutorCatSettings").elements);
    for (const InteractiveTutorialSequence& sequence : settings.sequences) {
        const std::string field = fmt::format("sequences[{}]", sequence.name);
        for (const InteractiveTutorialSequenceStep& step : sequence.sequenceSteps) {
            file.Require(step.fullCatTutorIndex < messageCount, field,
                         fmt::format("there is no tutor cat's message {}", step.fullCatTutorIndex));
        }
    }
}

/// The files also hold what only the map's picture is drawn from, so spare keys are no fault here.
void CheckMaps(ContentCheck& check) {
    std::set<int> placed;
    for (const City city : EnumValues<City>()) {
        const File file{check, SettingsPath("maps/" + CityFileName(city))};
        if (const auto layout = check.Load<CityLayout>(file.path, UnknownKeys::Ignore)) {
            for (const CityLayout::LevelSpot& spot : layout->levels) {
                file.Require(placed.insert(spot.index).second, "levels",
                             fmt::format("level {} has another place too", spot.index));
            }
        }
    }
    check.Require(placed.size() == ProgressFile::MainLevelCount + ProgressFile::BonusLevelCount, "settings/maps",
                  "levels", "not every level has a place");
}

bool HoldsTextKeys(std::string_view field) {
    const auto mentions = [field](std::string_view word) { return field.find(word) != std::string_view::npos; };
    return mentions("LocId") || mentions("LocID") || mentions("LocalizationId");
}

void CheckNames(ContentCheck& check, const std::string& path, const std::string& field, const Json& value) {
    if (value.is_string() && HoldsTextKeys(field) && !value.get_ref<const std::string&>().empty()) {
        check.RequireText(value.get<std::string>(), path, field);
    } else if (value.is_string()) {
        check.CheckName(value.get<std::string>(), path, field);
    } else if (value.is_structured()) {
        for (const auto& [key, inner] : value.items()) {
            const std::string step = value.is_array() ? "[" + key + "]" : "." + key;
            CheckNames(check, path, field.empty() ? key : field + step, inner);
        }
    }
}

} // namespace

void CheckSettings(ContentCheck& check) {
    CheckRecord<ABTestSettings>(check, "ABTestSettings");
    CheckRecord<AchievementSettings>(check, "AchievementSettings");
    CheckRecord<AdsSettings>(check, "AdsSettings");
    CheckRecord<AutoSynchronizationSettings>(check, "AutoSynchronizationSettings");
    CheckRecord<CommonSettings>(check, "CommonSettings");
    CheckRecord<ComplexityCalculatorSettings>(check, "ComplexityCalculatorSettings");
    CheckRecord<DailyRewardSettings>(check, "DailyRewardSettings");
    CheckRecord<DailyTaskSettings>(check, "DailyTaskSettings", DailyTaskRules);
    CheckRecord<DebugSettings>(check, "DebugSettings");
    CheckRecord<Deployment>(check, "Deployment", DeploymentRules);
    CheckRecord<FeauturesSettings>(check, "FeauturesSettings");
    CheckRecord<FridgeSettings>(check, "FridgeSettings");
    CheckRecord<HelpPanelSettings>(check, "HelpPanelSettings");
    CheckRecord<InteractiveTutorialSettings>(check, "InteractiveTutorialSettings", TutorialRules);
    CheckRecord<LevelMechanicsShowingSettings>(check, "LevelMechanicsShowingSettings");
    CheckRecord<LoadingSceneHintsSettings>(check, "LoadingSceneHintsSettings");
    CheckRecord<LocalPromoCatalog>(check, "LocalPromoSettings");
    CheckRecord<MarkEffectsSettings>(check, "MarkEffectsSettings");
    CheckRecord<ModeLevelContentSettings>(check, "ModeLevelContentSettings");
    CheckRecord<RateGameSettings>(check, "RateGameSettings");
    CheckRecord<ShopSettings>(check, "ShopSettings");
    CheckRecord<SoundSettings>(check, "SoundSettings");
    CheckRecord<SuperCatSettings>(check, "SuperCatSettings");
    CheckRecord<TestingSystemSettings>(check, "TestingSystemSettings");
    CheckRecord<TutorCatSettings>(check, "TutorCatSettings");
    CheckMaps(check);

    for (const std::string& path : Content::List("settings", ".json")) {
        check.Attempt([&] { CheckNames(check, path, "", ParseJson(Content::Read(path), path)); });
    }
}

} // namespace purrlark

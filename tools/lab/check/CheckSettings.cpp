#include "lab/check/ContentCheck.h"

#include <fmt/core.h>

#include <map>

#include "data/Configurations.h"
#include "data/loading/LoadingSceneHintsSettings.h"
#include "data/progress/ProgressFile.h"
#include "data/settings/RateGameSettings.h"
#include "data/settings/SoundSettings.h"
#include "data/types/SimpleMarkType.h"
#include "data/utilities/ListExtensions.h"
#include "engine/audio/AudioClip.h"
#include "engine/storage/Json.h"
#include "engine/storage/Settings.h"
#include "features/promo/LocalPromoSettings.h"
#include "features/rewards/DailyRewardSystem.h"
#include "features/supercats/SuperCatSettings.h"
#include "features/tasks/kinds/CountingDailyTasks.h"
#include "features/tutor/TutorCatSettings.h"
#include "features/tutorial/InteractiveTutorialSettings.h"
#include "interface/help/HelpPanelSettings.h"
#include "interface/map/CityLayout.h"
#include "lab/ContentRecords.h"
#include "platform/Deployment.h"
#include "platform/RemoteConfig.h"
#include "platform/database/Database.h"
#include "scenes/map/MapCat.h"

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

    void RequireClip(const std::string& name, std::string_view field) const {
        Require(AudioClip::Find(name) != nullptr, field, fmt::format("there is no clip named \"{}\"", name));
    }
};

using Rules = std::function<void(const File&, const std::any& record)>;

template <class Record>
Rules RulesOf(void (*rules)(const File&, const Record&)) {
    return [rules](const File& file, const std::any& record) { rules(file, RecordIn<Record>(record)); };
}

void OfferRules(const File& file, const LocalPromoCatalog& catalog) {
    for (LocalPromoSettings offer : catalog.localPromoSettings) {
        file.Require(offer.AllFieldsIsNotEmpty(), offer.PromoName, "needs a name, a comment, a type, a kit and a cost");
    }
}

void DailyTaskRules(const File& file, const DailyTaskSettings& tasks) {
    file.Require(tasks.catsAmount >= 0 && tasks.catsAmount <= FirstResidentCat, "catsAmount",
                 "there are not that many cats");
    for (const City city : EnumValues<City>()) {
        const CityLayout layout = CityLayout::Load(city);
        file.Require(tasks.catsAmount < std::ssize(layout.spawnPoints), "catsAmount",
                     fmt::format("leaves no point for the hidden object in {}", EnumName(city)));
        file.Require(tasks.catTapAimCount <= tasks.catsAmount + std::ssize(layout.cats), "catTapAimCount",
                     fmt::format("there are not that many cats in {}", EnumName(city)));
    }
    const std::vector<SimpleMarkType> foods = MarksCollectDailyTask::Foods(tasks.marksType);
    file.Require(!foods.empty(), "marksType", "needs a food");
    for (const SimpleMarkType food : foods) {
        const auto& sprites = tasks.dailyMarksSprites;
        file.Require(HasIndex(sprites, ToIndex(food)) && !sprites[ToIndex(food)].Name().empty(), "dailyMarksSprites",
                     fmt::format("{} has no picture", EnumName(food)));
    }
    file.Require(!tasks.extraMarksCollect.empty(), "extraMarksCollect", "needs a variant");
    file.Require(!tasks.bigPrizes.empty(), "bigPrizes", "needs a prize");
    file.Require(std::ranges::none_of(tasks.bigPrizes,
                                      [](const DailyReward& prize) { return prize.rewardType == RewardType::None; }),
                 "bigPrizes", "every prize needs a rewardType");
}

void HelpRules(const File& file, const HelpPanelSettings& help) {
    for (const TutorialType type : EnumValues<TutorialType>()) {
        const HelpPanelButtonElement* element = help.GetElementForTutorial(type);
        file.Require(element != nullptr || type == TutorialType::None, "elements",
                     fmt::format("{} has no entry", EnumName(type)));
        if (element != nullptr) {
            const HelpTutorial& page = element->tutorialPrefab;
            file.Require(
                page.guest.empty() ? !page.before.empty() && !page.after.empty() : Sprite::Exists(page.guest + "/paws"),
                element->name, "needs two boards, or a guest");
            file.RequireLevel(element->needOpenedLevelIndex, element->name);
        }
    }
}

void DeploymentRules(const File& file, const Deployment& deployment) {
    file.Require(deployment.userId.empty() || Database::IsKey(deployment.userId), "userId",
                 "may hold only letters, digits, dashes and underscores");
    file.check.Require(RemoteConfig(deployment).Activate(Content::Read(SettingsPath("RemoteConfig"))),
                       SettingsPath("RemoteConfig"), "values", "must be texts, numbers, true or false");
}

void HintRules(const File& file, const LoadingSceneHintsSettings& settings) {
    for (std::size_t i = 0; i < settings.hints.size(); ++i) {
        if (settings.hints[i].concreteLevelId >= 0) {
            file.RequireLevel(settings.hints[i].concreteLevelId, fmt::format("hints[{}].concreteLevelId", i));
        }
    }
}

/// No move holds a Purrlark piece, and no control carries a GlobalEventSender for any of the others.
bool IsNeverRaised(GlobalEventType event) {
    using enum GlobalEventType;
    constexpr std::array Silent{PreComboWithPLFound, PreComboWithCake,       ChoosenUIElementClicked,
                                CatAbilityIsReady,   ChoosenObjectSetActive, ChoosenSuperCatFirstUsing,
                                BombCollected};
    return std::ranges::count(Silent, event) > 0;
}

void TutorialRules(const File& file, const InteractiveTutorialSettings& settings) {
    const auto messageCount = std::ssize(LoadSettings<TutorCatSettings>("TutorCatSettings").elements);
    file.Require(settings.invertMaskSprites.size() == EnumValues<InvertMaskType>().size(), "invertMaskSprites",
                 "needs one for each type of mask");
    for (const InteractiveTutorialSequence& sequence : settings.sequences) {
        const std::string field = fmt::format("sequences[{}]", sequence.name);
        const auto does = [&](ExtraLevelInitActionType action) {
            return std::ranges::count(sequence.extraActionsOnLevel, action) > 0;
        };
        file.Require(
            !does(ExtraLevelInitActionType::InfiniteStepsMode) || does(ExtraLevelInitActionType::FiveStepsAfterVictory),
            field, "unlimited moves need FiveStepsAfterVictory");
        file.Require(!IsNeverRaised(sequence.startEvent), field, "its start event never comes");
        for (const InteractiveTutorialSequenceStep& step : sequence.sequenceSteps) {
            const GlobalEventType event = step.stepCompletitionEvent;
            file.Require(event != GlobalEventType::None && !IsNeverRaised(event), field,
                         fmt::format("a step waits for {}, which never comes", EnumName(event)));
            file.Require(step.fullCatTutorIndex >= 0 && step.fullCatTutorIndex < messageCount, field,
                         fmt::format("there is no tutor cat's message {}", step.fullCatTutorIndex));
        }
    }
}

void TutorCatRules(const File& file, const TutorCatSettings& settings) {
    constexpr int IntroMessage = 36;
    constexpr int LevelsPerCity = ProgressFile::MainLevelCount / RegularCityCount;
    file.Require(std::ssize(settings.elements) > IntroMessage, "elements", "the intro's message is missing");
    for (int index = 0; const TutorCatElement& message : settings.elements) {
        const std::string field = fmt::format("elements[{}]", index);
        const int level = message.levelIndex;
        if (index < RegularCityCount) {
            file.Require(level == TutorCatElement::NoLevel && ToIndex(message.cityForImage) == index, field,
                         "the cities' greetings come first, in order");
        } else if (level != TutorCatElement::NoLevel) {
            file.RequireLevel(level, field);
            file.Require(level != 2 && level % LevelsPerCity != 1, field, "it would replace a city's greeting");
            file.Require(settings.GetElementForIndex(level) == &message, field, "its level already has a message");
        }
        ++index;
    }
}

void RateGameRules(const File& file, const RateGameSettings& settings) {
    for (const int level : settings.levelIndexesForShowing) {
        file.RequireLevel(level, "levelIndexesForShowing");
    }
}

void SoundRules(const File& file, const SoundSettings& settings) {
    for (const Sound sound : EnumValues<Sound>()) {
        file.Require(settings.GetSoundElement(sound) != nullptr, "sounds",
                     fmt::format("nothing plays for {}", EnumName(sound)));
    }
    for (std::size_t i = 0; i < settings.sounds.size(); ++i) {
        const SoundElement& element = settings.sounds[i];
        for (const std::string& clip :
             element.variousClips.empty() ? std::vector{element.singleClip} : element.variousClips) {
            file.RequireClip(clip, fmt::format("sounds[{}]", i));
        }
    }
    file.Require(std::ssize(settings.musicClips) == ToIndex(Music::None), "musicClips", "needs one for each track");
    for (const std::string& clip : settings.musicClips) {
        file.RequireClip(clip, "musicClips");
    }
}

void SuperCatRules(const File& file, const SuperCatSettings& settings) {
    for (const SuperCatType cat : EnumValues<SuperCatType>()) {
        const SuperCatSetting* setting = settings.superCatSettingsList[cat];
        file.Require(cat == SuperCatType::None ? setting == nullptr : setting != nullptr && setting->cost > 0,
                     fmt::format("superCatSettingsList.{}", EnumName(cat)),
                     "every cat, and nothing else, needs a cost");
    }
    const auto isBooster = [](const Curve::Key& key) { return key.value >= 0 && key.value <= 2; };
    file.Require(std::ranges::all_of(settings.emmaAbilityProbabilityCurve.keys, isBooster),
                 "emmaAbilityProbabilityCurve", "must stay between 0 and 2");
}

void CheckMaps(ContentCheck& check) {
    std::set<int> placed;
    bool readAll = true;
    for (const ContentRecord& record : ContentRecords()) {
        if (!record.path.starts_with("settings/maps/")) {
            continue;
        }
        const auto read = check.Load(record);
        readAll = readAll && read.has_value();
        for (const CityLayout::LevelSpot& spot : read ? RecordIn<CityLayout>(*read).levels : CityLayout{}.levels) {
            check.Require(placed.insert(spot.index).second, record.path, "levels",
                          fmt::format("level {} has another place too", spot.index));
        }
    }
    // A map that could not be read is a fault already, and its levels are not missing for it.
    check.Require(!readAll || placed.size() == ProgressFile::MainLevelCount + ProgressFile::BonusLevelCount,
                  "settings/maps", "levels", "not every level has a place");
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
    const std::map<std::string, Rules> rules{
        {SettingsPath("DailyTaskSettings"), RulesOf(DailyTaskRules)},
        {SettingsPath("Deployment"), RulesOf(DeploymentRules)},
        {SettingsPath("HelpPanelSettings"), RulesOf(HelpRules)},
        {SettingsPath("InteractiveTutorialSettings"), RulesOf(TutorialRules)},
        {SettingsPath("LoadingSceneHintsSettings"), RulesOf(HintRules)},
        {SettingsPath("LocalPromoSettings"), RulesOf(OfferRules)},
        {SettingsPath("RateGameSettings"), RulesOf(RateGameRules)},
        {SettingsPath("SoundSettings"), RulesOf(SoundRules)},
        {SettingsPath("SuperCatSettings"), RulesOf(SuperCatRules)},
        {SettingsPath("TutorCatSettings"), RulesOf(TutorCatRules)},
    };
    // The file must be there and be read as its record, with no key to spare.
    for (const ContentRecord& record : ContentRecords()) {
        if (!record.path.starts_with("settings/") || record.path.starts_with("settings/maps/")) {
            continue;
        }
        const auto read = check.Load(record);
        if (const auto found = rules.find(record.path); read && found != rules.end()) {
            check.Attempt([&] { found->second(File{check, record.path}, *read); });
        }
    }
    CheckMaps(check);
    CheckBounds(check, ContentRecords());

    for (const std::string& path : Content::List("settings", ".json")) {
        check.Attempt([&] { CheckNames(check, path, "", ParseJson(Content::Read(path), path)); });
    }
}

} // namespace purrlark

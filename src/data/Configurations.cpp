#include "data/Configurations.h"

#include "data/level/LevelCheck.h"
#include "data/progress/ProgressFile.h"
#include "data/progress/RateGameHistory.h"
#include "data/settings/CommonSettings.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"
#include "engine/storage/Settings.h"
#include "features/promo/PromoHistory.h"
#include "features/rewards/DailyRewardHistory.h"
#include "features/supercats/SuperCatCatalog.h"
#include "features/tasks/DailyTaskProgress.h"
#include "features/tutor/TutorCatHistory.h"
#include "gameplay/boosters/BonusHistory.h"

namespace purrlark {
namespace {

template <class Record>
Record LoadOrCreate() {
    return DataFolder::LoadOrCreate<Record>(Record::FileName);
}

template <class Record>
std::optional<Record> Load() {
    return DataFolder::Load<Record>(Record::FileName);
}

/// Files from before there were cities lack their list.
struct StoredProgress {
    ProgressFile progress;
    std::optional<Json> openCitiesIndexes;

    void Fields(Archive& archive) {
        progress.Fields(archive);
        PURRLARK_FIELDS(archive, openCitiesIndexes);
    }
};

} // namespace

std::string Configurations::LevelPath(int levelIndex) {
    return levelIndex > 0 ? fmt::format("levels/Level_{}.json", levelIndex) : "levels/Level_default.json";
}

bool Configurations::IsLevel(int levelIndex) {
    // Compared, not subtracted: a damaged save may hold any int.
    return (levelIndex >= 1 && levelIndex <= ProgressFile::MainLevelCount) ||
           (levelIndex >= ProgressFile::FirstBonusLevel &&
            levelIndex < ProgressFile::FirstBonusLevel + ProgressFile::BonusLevelCount);
}

LevelSettings Configurations::GetLevelSettings(int levelIndex) {
    // A faulty level is refused rather than replaced by the shipped one, so that the player is told of it. The check
    // has passed the shipped ones already.
    const std::string path = LevelPath(levelIndex);
    auto level = FromJson<LevelSettings>(Content::Read(path), path);
    if (Content::IsReplaced(path)) {
        CheckLevel(level, [&](std::string_view field, std::string_view problem) {
            throw DataError(fmt::format("{}: {}: {}", path, field, problem));
        });
    }
    return level;
}

CommonSettings Configurations::GetCommonSettings() {
    return Content::Load<CommonSettings>(SettingsPath("CommonSettings"));
}

/// What can be read is kept, and only a file that is no object at all is moved aside.
ProgressFile Configurations::GetProgressFile() {
    constexpr std::string_view Name = ProgressFile::FileName;
    StoredProgress stored;
    std::vector<std::string> repairs;
    DataFolder::Read(Name, [&](const std::string& text) {
        // A file that is moved aside has nothing to tell.
        std::vector<std::string> leftOut;
        stored = FromSave<StoredProgress>(text, Name, leftOut);
        repairs = std::move(leftOut);
    });
    for (const std::string& repair : stored.progress.Repair()) {
        repairs.push_back(fmt::format("{}: {}", Name, repair));
    }
    if (!repairs.empty()) {
        DataFolder::KeepMended(Name, repairs);
    }
    if (!stored.openCitiesIndexes || !repairs.empty()) {
        stored.progress.SaveToJSON();
    }
    return stored.progress;
}

RateGameHistory Configurations::GetRateGameHistory() {
    return LoadOrCreate<RateGameHistory>();
}

BonusHistory Configurations::GetBonusHistory() {
    return LoadOrCreate<BonusHistory>();
}

PromoHistory Configurations::GetPromoHistory() {
    return LoadOrCreate<PromoHistory>();
}

SuperCatCatalog Configurations::GetSuperCatCatalogHistory() {
    return LoadOrCreate<SuperCatCatalog>();
}

TutorCatHistory Configurations::GetTutorCatHistory() {
    return LoadOrCreate<TutorCatHistory>();
}

std::optional<DailyRewardHistory> Configurations::GetDailyRewardHistory() {
    return Load<DailyRewardHistory>();
}

std::optional<CatTapProgress> Configurations::GetCatTapDailyProgress() {
    return Load<CatTapProgress>();
}

std::optional<FirstAttemptProgress> Configurations::GetFirstAttemptDailyProgress() {
    return Load<FirstAttemptProgress>();
}

std::optional<StarCollectProgress> Configurations::GetStarCollectDailyProgress() {
    return Load<StarCollectProgress>();
}

} // namespace purrlark

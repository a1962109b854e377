#include "data/Configurations.h"

#include "data/level/LevelSettings.h"
#include "data/progress/ProgressFile.h"
#include "data/progress/RateGameHistory.h"
#include "data/settings/CommonSettings.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Settings.h"

namespace purrlark {
namespace {

template <class Record>
Record LoadOrCreate() {
    if (auto stored = DataFolder::Load<Record>(Record::FileName)) {
        return std::move(*stored);
    }
    Record fresh;
    fresh.SaveToJSON();
    return fresh;
}

/// Files from before there were cities lack their list.
struct StoredProgress {
    ProgressFile progress;
    std::optional<std::vector<int>> openCitiesIndexes;

    void Fields(Archive& archive) {
        progress.Fields(archive);
        PURRLARK_FIELDS(archive, openCitiesIndexes);
    }
};

} // namespace

std::string Configurations::LevelPath(int levelIndex) {
    return levelIndex > 0 ? fmt::format("levels/Level_{}.json", levelIndex) : "levels/Level_default.json";
}

LevelSettings Configurations::GetLevelSettings(int levelIndex) {
    return Content::Load<LevelSettings>(LevelPath(levelIndex));
}

CommonSettings Configurations::GetCommonSettings() {
    return Content::Load<CommonSettings>(SettingsPath("CommonSettings"));
}

ProgressFile Configurations::GetProgressFile() {
    const auto stored = DataFolder::Load<StoredProgress>(ProgressFile::FileName).value_or(StoredProgress{});
    if (!stored.openCitiesIndexes) {
        stored.progress.SaveToJSON();
    }
    return stored.progress;
}

RateGameHistory Configurations::GetRateGameHistory() {
    return LoadOrCreate<RateGameHistory>();
}

} // namespace purrlark

#include "lab/check/ContentCheck.h"

#include <fmt/core.h>
#include <set>

#include "data/Configurations.h"
#include "data/level/LevelCheck.h"
#include "data/progress/ProgressFile.h"

namespace purrlark {
namespace {

void AddLevelPaths(std::set<std::string>& paths, int first, int count) {
    for (int index = first; index < first + count; ++index) {
        paths.insert(Configurations::LevelPath(index));
    }
}

} // namespace

void CheckLevels(ContentCheck& check) {
    const std::vector<std::string> present = Content::List("levels", ".json");
    std::set<std::string> paths(present.begin(), present.end());
    paths.insert(Configurations::LevelPath(0));
    AddLevelPaths(paths, 1, ProgressFile::MainLevelCount);
    AddLevelPaths(paths, ProgressFile::FirstBonusLevel, ProgressFile::BonusLevelCount);

    for (const std::string& path : paths) {
        if (const auto level = check.Load<LevelSettings>(path)) {
            CheckLevel(*level,
                       [&](std::string_view field, std::string_view problem) { check.Fault(path, field, problem); });
        }
    }
}

} // namespace purrlark

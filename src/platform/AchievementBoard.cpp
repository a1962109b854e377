#include "platform/AchievementBoard.h"

#include "engine/storage/DataFolder.h"
#include "platform/Deployment.h"

namespace purrlark {
namespace {

constexpr std::string_view FileName = "Achievements.json";

} // namespace

AchievementBoard::AchievementBoard(const Deployment& deployment) {
    for (const auto& [name, id] : deployment.achievementIds) {
        knownIds.insert(id);
    }
    if (DataFolder::IsOpen()) {
        progress = DataFolder::Load<Progress>(FileName).value_or(Progress());
    }
}

void AchievementBoard::ReportProgress(const std::string& id, int percent) {
    if (!knownIds.contains(id) || (IsRevealed(id) && progress[id] >= percent)) {
        return;
    }
    progress[id] = percent;
    DataFolder::Save(FileName, progress);
    if (percent >= Complete) {
        OnUnlocked.Raise(id);
    }
}

} // namespace purrlark

/*
 * Keeps a percentage for each achievement id and saves the whole map after each report it accepts.
 * Construction gathers the ids that the deployment knows, then loads and mends the saved progress,
 * which later reports are compared with.
 */
#include "platform/AchievementBoard.h"

#include <fmt/core.h>

#include <algorithm>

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
        MendProgress();
    }
}

void AchievementBoard::MendProgress() {
    std::vector<std::string> repairs;
    for (auto& [id, percent] : progress) {
        // A stored 130 becomes 100 and a stored -5 becomes 0.
        if (percent < 0 || percent > Complete) {
            const int nearest = std::clamp(percent, 0, Complete);
            repairs.push_back(fmt::format("{}: {}: {} is out of range, from 0 to {}: {} is kept", FileName, id, percent,
                                          Complete, nearest));
            percent = nearest;
        }
    }
    if (!repairs.empty()) {
        DataFolder::KeepMended(FileName, repairs);
        DataFolder::Save(FileName, progress);
    }
}

void AchievementBoard::ReportProgress(const std::string& id, int percent) {
    // A first report of 0 passes, as the id is not yet revealed. After 40, a report of 30 or 40 is
    // dropped, and a repeated 100 raises no second unlock.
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

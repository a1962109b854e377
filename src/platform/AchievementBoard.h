#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/scene/Event.h"

namespace purrlark {

struct Deployment;

/// The achievements service, kept in the data folder's "Achievements.json". Whoever draws its screens listens here.
class AchievementBoard {
public:
    static constexpr int Complete = 100;

    /// With the id, the first time it is complete.
    Event<const std::string&> OnUnlocked;
    Event<> OnShowRequested;

    explicit AchievementBoard(const Deployment& deployment);

    /// Progress 0 reveals an achievement and 100 unlocks it; it never goes back. An unknown id is dropped.
    void ReportProgress(const std::string& id, int percent);
    void Show() const { OnShowRequested.Raise(); }

    bool IsRevealed(const std::string& id) const { return progress.contains(id); }
    bool IsUnlocked(const std::string& id) const { return IsRevealed(id) && progress.at(id) >= Complete; }

private:
    using Progress = std::map<std::string, int>;

    /// Takes a percent that a damaged file holds outside 0 to 100 to the nearest, and tells so.
    void MendProgress();

    std::set<std::string> knownIds;
    Progress progress;
};

} // namespace purrlark

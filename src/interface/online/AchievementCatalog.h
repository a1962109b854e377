#pragma once

#include <string>
#include <vector>

namespace purrlark {

/// How one achievement is shown.
struct AchievementEntry {
    /// The service's.
    std::string id;
    /// Its medal is "achievements/<name>", and its texts are "achievements.<name>" and "achievements.<name>_how".
    std::string name;
    /// The number in its description.
    int goal = 0;
    /// A city's is a secret until the player gets there.
    bool startsHidden = false;

    std::string Medal() const { return "achievements/" + name; }
    std::string Title() const;
    std::string Description() const;
};

/// All of them, in the order of the list.
std::vector<AchievementEntry> AchievementCatalog();

} // namespace purrlark

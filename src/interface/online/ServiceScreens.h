#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace purrlark {

class Button;

/// A card that comes up for a moment. It takes no touches.
struct Notice {
    static constexpr float Length = 3.2f;
    /// The share of Length that it takes to come in.
    static constexpr float Arrival = 0.12f;

    std::string picture;
    std::string heading;
    std::string text;
    /// The titles of the achievements that it announces, if it is that kind.
    std::vector<std::string> achievements;

    bool operator==(const Notice&) const = default;
};

/// Puts up the screens that belong to the outside services, over whichever scene is running. Each is built when it is
/// asked for, so it is always up to date and in the right language. Persistent.
///
/// Replies to what the player did (a copy, a failed save) come in turn, over everything. Warnings of what became of the
/// saves (nothing will be kept, as the data folder cannot be written; a save was found damaged) wait for the map, where
/// the player can act on them, and stay there until tapped: one found damaged later in the run, when a feature first
/// reads its save, is told there too. New achievements wait below the panels until none is open, and
/// those that come while one is waiting or shown join it in a single notice.
class ServiceScreens : public Component {
public:
    /// Each adds a closed panel to the canvas that it is given, and returns it.
    std::function<Object&(Object&)> addAchievementsPanel;
    std::function<Object&(Object&)> addCartoon;
    std::function<void(Object&, const Notice&)> addNotice;
    /// A notice that comes in and stays. It returns the button that covers it.
    std::function<Button&(Object&, const Notice&)> addWarning;
    /// Shows the notice's new words on the card that addNotice built, in its place in the present scene, and holds it
    /// up from the start again.
    std::function<void(Object&, const Notice&)> refreshNotice;
    int noticeOrder = 0;
    int announcementOrder = 0;

private:
    void Wake() override;

    void Open(Ref<Object>& canvas, const std::function<Object&(Object&)>& addPanel);
    void AnnounceAchievement(const std::string& id);
    void Post(Notice notice);
    void Warn(Notice notice);
    /// Where a warning is read: the map, with no reply in its place.
    bool CanWarn() const;
    Routine ShowNotices();
    Routine ShowWarnings();
    /// Looks for saves that were found damaged, while a warning of them could be read.
    Routine WatchForRepairs();
    Routine ShowAnnouncement();
    void ShowAnnouncementAgain();

    Ref<Object> achievementsCanvas;
    Ref<Object> cartoonCanvas;
    /// The first is on screen.
    std::deque<Notice> notices;
    /// The first is on screen, or waits for the map.
    std::deque<Notice> warnings;
    bool isWarningTapped = false;
    /// The achievements waiting or on screen.
    std::optional<Notice> announcement;
    Ref<Object> announcementCanvas;
    double announcementEnds = 0;
    bool hasToldOfUnwritableFolder = false;
};

} // namespace purrlark

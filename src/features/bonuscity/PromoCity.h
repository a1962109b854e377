#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "features/rewards/DailyReward.h"

namespace purrlark {

/// The bonus city's calendar and prize, built anew at every check. The present or next window is kept in the
/// preferences; each begins a period after the one before. Windows follow the device's clock.
class PromoCity {
public:
    struct Window {
        DateTime start;
        DateTime end;
    };

    /// Both in days.
    int Duration = 0;
    int Periodicity = 0;
    /// The server's time at this check.
    DateTime NowDateTime;
    std::string ShortContentString;
    std::vector<DailyReward> Content;
    /// The city stays shut while it is empty.
    std::string StoryLineString;

    /// For trying the city out, without a remote configuration. It plans its window too.
    static PromoCity TestCity(DateTime now);

    /// Reads the calendar and the prize, and moves the plan on if its window is over or the city has been finished.
    /// An unusable value throws a DataError before anything is stored.
    void GetFromRemote();
    void CalculateContent();
    void SetDateTime(DateTime dateTime) { NowDateTime = dateTime; }
    /// The window is open.
    bool AllConditionsIsTrue() const;

    /// Nothing while there is no plan, or it is unreadable.
    static std::optional<Window> StoredWindow();
    /// Its last level has been won, and the prize not yet taken.
    static bool IsFinished();
    static void ClearFinished();
    /// The next window starts from the first level.
    static void WipeProgress();

private:
    /// The test city's plan: its next window counts from now.
    void CalculateDateTime(DateTime firstStart) const;
    /// Stores the first window, of those that start at this time or whole periods later, that is not yet over.
    void Plan(DateTime earliestStart) const;
    /// Wipes the progress of a window that has ended. True when the plan is to move on.
    static bool CloseIfOver(const Window& window);
};

} // namespace purrlark

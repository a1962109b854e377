#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Event.h"

namespace purrlark {

enum class ShowResult { Failed, Skipped, Finished };

/// The rewarded video service. What it plays is built into the game: a player listens to OnPlayRequested, calls End()
/// with the outcome, and Close() once it has left the screen. Each Show() is answered exactly once.
class RewardedVideo {
public:
    using Callback = std::function<void(ShowResult)>;

    Event<> OnPlayRequested;

    bool IsReady() const { return !isOnScreen && OnPlayRequested.HasListeners(); }
    /// Every placement shows the same video.
    void Show(std::string_view placement, Callback onResult);

    void End(ShowResult result);
    void Close();

private:
    Callback pending;
    bool isOnScreen = false;
};

} // namespace purrlark

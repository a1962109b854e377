/*
 * Holds the callback from Show until End answers it; the screen counts as taken until Close.
 */
#include "platform/RewardedVideo.h"

#include <utility>

namespace purrlark {

void RewardedVideo::Show(std::string_view, Callback onResult) {
    if (!IsReady()) {
        onResult(ShowResult::Failed);
        return;
    }
    pending = std::move(onResult);
    isOnScreen = true;
    OnPlayRequested.Raise();
}

void RewardedVideo::End(ShowResult result) {
    // Emptied before the call, so after Finished, the Skipped from Close finds nothing to answer.
    if (const Callback callback = std::exchange(pending, nullptr)) {
        callback(result);
    }
}

void RewardedVideo::Close() {
    End(ShowResult::Skipped);
    isOnScreen = false;
}

} // namespace purrlark

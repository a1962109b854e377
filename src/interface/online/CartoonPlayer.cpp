#include "interface/online/CartoonPlayer.h"

#include "interface/panels/PanelControler.h"
#include "platform/Platform.h"

namespace purrlark {

void CartoonPlayer::OnEnable() {
    platform = Platform::Current();
    StartRoutine(Play());
}

void CartoonPlayer::OnDisable() {
    if (platform) {
        platform->video.Close();
    }
}

Routine CartoonPlayer::Play() {
    co_await RealSeconds(Length);
    platform->video.End(ShowResult::Finished);
    // The screen stays covered until the reward is paid, so the player cannot leave the scene that pays it.
    constexpr float LastLook = 0.5f;
    co_await RealSeconds(LastLook);
    ClosePanel(object());
}

void CartoonPlayer::Skip() {
    platform->video.End(ShowResult::Skipped);
    ClosePanel(object());
}

} // namespace purrlark

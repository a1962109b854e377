/*
 * Opens the market page if a link is set, and records the rating either way.
 */
#include "interface/settings/RateGamePanel.h"

#include "engine/storage/Preferences.h"
#include "platform/Desktop.h"

namespace purrlark {

void RateGamePanel::OpenMarketPage() {
    if (!androidMarketLink.empty()) {
        Desktop::OpenUrl(androidMarketLink);
    }
    Preferences::SetInt("hadRatedTheGame", 1);
}

} // namespace purrlark

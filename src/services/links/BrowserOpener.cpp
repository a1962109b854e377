/*
 * Passes web addresses to the desktop; Android's is preferred over the iOS one, and nothing opens
 * when both are empty.
 */
#include "services/links/BrowserOpener.h"

#include "platform/Desktop.h"

namespace purrlark {

void BrowserOpener::OpenURL(const std::string& url) const {
    Desktop::OpenUrl(url);
}

void BrowserOpener::OpenPlatformDependURL() {
    if (const std::string& url = androidURL.empty() ? iosURL : androidURL; !url.empty()) {
        OpenURL(url);
    }
}

} // namespace purrlark

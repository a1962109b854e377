#pragma once

#include <string>

#include "engine/scene/Event.h"

namespace purrlark {

/// The player's own machine: its clipboard, browser and mail program. Without a window on a real display the events
/// are raised and nothing else happens.
class Desktop {
public:
    /// With the text, so that the player can be told.
    static inline Event<const std::string&> OnCopied;
    /// With each address that is let through.
    static inline Event<const std::string&> OnOpened;

    static void CopyToClipboard(const std::string& text);
    /// A desktop has no share sheet: the text goes to the clipboard.
    static void Share(const std::string& text) { CopyToClipboard(text); }
    /// Only http, https and mailto; anything else is refused with a warning.
    static void OpenUrl(const std::string& url);

    static std::string DeviceModel();
    static std::string OperatingSystem();
};

} // namespace purrlark

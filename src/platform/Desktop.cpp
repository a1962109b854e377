/*
 * Reaches the clipboard and the link handler through SDL, and reads the machine's names from the
 * system.
 */
#include "platform/Desktop.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <fstream>

#include "engine/net/Url.h"

namespace purrlark {
namespace {

bool HasDisplay() {
    const char* name = SDL_GetCurrentVideoDriver();
    // SDL names no driver until its video is initialised, and a string view must not be built from
    // null.
    const std::string_view driver = name != nullptr ? name : "";
    return !driver.empty() && driver != "dummy" && driver != "offscreen";
}

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

} // namespace

void Desktop::CopyToClipboard(const std::string& text) {
    // Without a display the copy is skipped and the event still raised; a failed copy returns
    // before the event.
    if (HasDisplay() && SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
        return;
    }
    OnCopied.Raise(text);
}

void Desktop::OpenUrl(const std::string& url) {
    const std::string scheme = Url::Scheme(url);
    if (scheme != "http" && scheme != "https" && scheme != "mailto") {
        Log::Warning("Refused to open \"{}\": only http, https and mailto links are opened", url);
        return;
    }
    if (HasDisplay() && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open a link: {}", SDL_GetError());
    }
    // Unlike a failed copy, a link that fails to open is still announced, after its warning.
    OnOpened.Raise(url);
}

std::string Desktop::DeviceModel() {
    std::string model;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    // A file that cannot be read leaves the model empty, and the hardware name, such as x86_64,
    // stands in.
    return model.empty() ? SystemNames().machine : model;
}

std::string Desktop::OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

} // namespace purrlark

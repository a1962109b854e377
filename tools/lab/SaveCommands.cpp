#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "lab/Script.h"

namespace purrlark {
namespace {

void SetPreference(Driver&, Arguments& line) {
    const std::string key = line.Word();
    const Json value = ParseJson(line.Rest(), "the value");
    if (value.is_string()) {
        Preferences::SetString(key, value.get<std::string>());
    } else if (value.is_number_float()) {
        Preferences::SetFloat(key, value.get<float>());
    } else if (value.is_number()) {
        Preferences::SetInt(key, value.get<int>());
    } else {
        throw CommandFailure("a preference is a number or a quoted text");
    }
}

} // namespace

Commands SaveCommands() {
    return {{"set", SetPreference, true}};
}

} // namespace purrlark

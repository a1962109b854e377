#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/storage/Content.h"

namespace purrlark {

inline std::string SettingsPath(std::string_view name) {
    return "settings/" + std::string(name) + ".json";
}

/// Reads the designers' record "settings/<name>.json" afresh. A fault is logged, and the game goes on with the
/// record's defaults.
template <class Record>
Record LoadSettings(std::string_view name) {
    try {
        return Content::Load<Record>(SettingsPath(name));
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return Record{};
    }
}

} // namespace purrlark

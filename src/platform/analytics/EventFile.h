#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/analytics/EventValue.h"

namespace purrlark {

/// One channel's file of JSON lines. When it is full it becomes the ".old" file, in place of the one before.
struct EventFile {
    static constexpr std::uintmax_t MaxSize = 512 * 1024;

    std::string_view channel;

    std::filesystem::path Path() const;

    /// Writes the time, the kind of record and its fields. A line that cannot be written is dropped.
    void Append(std::string_view kind, const EventFields& fields) const;
};

} // namespace purrlark

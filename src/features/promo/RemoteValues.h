#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace purrlark {

/// Checked reads of the remote configuration. Each throws a DataError that names the key of an unusable value.
struct RemoteValues {
    static std::string Text(std::string_view key);
    static bool Flag(std::string_view key);
    static DateTime Date(std::string_view key);
    static int Integer(std::string_view key, int least = std::numeric_limits<int>::min(),
                       int most = std::numeric_limits<int>::max());
};

} // namespace purrlark

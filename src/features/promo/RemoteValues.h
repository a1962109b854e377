#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace purrlark {

/// Checked reads of the remote configuration. An unusable value gives way to the shipped one, with a warning; where
/// that is unusable too, each throws a DataError that names the key.
struct RemoteValues {
    static std::string Text(std::string_view key);
    static bool Flag(std::string_view key);
    static DateTime Date(std::string_view key);
    static int Integer(std::string_view key, int least, int most);
    /// A kit of rewards, as PromoExtensions reads it.
    static std::string Kit(std::string_view key);
};

} // namespace purrlark

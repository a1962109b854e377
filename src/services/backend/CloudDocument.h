#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace purrlark {

struct FullProgress;

/// Reads what the database answers, which may be anything. Both throw a DataError that names the field.
namespace CloudDocument {

inline constexpr const char* PlayedTimeKey = "timePlayedInSeconds";

/// Empty for an absent node, where the cloud holds no save. More seconds than an int holds read as the most that it
/// does, and so as newer than any save.
std::optional<int> ParsePlayedTime(std::string_view text);

/// Only a whole save, with its played seconds. Its progress file is read and repaired as the local one is.
std::shared_ptr<const FullProgress> Parse(std::string_view text);

} // namespace CloudDocument

} // namespace purrlark

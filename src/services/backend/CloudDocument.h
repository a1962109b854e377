#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace purrlark {

struct FullProgress;

/// Reads what the database answers, which may be anything. Both throw a DataError that names the field for a save that
/// cannot be read at all, or whose played seconds cannot, so that it cannot be told whether it is the newer.
namespace CloudDocument {

inline constexpr const char* PlayedTimeKey = "timePlayedInSeconds";

/// Empty for an absent node, where the cloud holds no save. More seconds than an int holds read as the most that it
/// does, and so as newer than any save.
std::optional<int> ParsePlayedTime(std::string_view text);

/// Only a whole save, with its played seconds; nothing to load for an absent node. It is read as a damaged local save
/// is: a value that cannot be read, or no city, is left out and told, and the progress file is repaired.
std::shared_ptr<const FullProgress> Parse(std::string_view text);

} // namespace CloudDocument

} // namespace purrlark

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"

/// What the running game's analytics channels hold in their files, oldest first.
namespace purrlark {

std::vector<std::string> EventNames(std::string_view channel);
/// The parameters of each event of that name.
std::vector<Json> Events(std::string_view channel, std::string_view name);

} // namespace purrlark

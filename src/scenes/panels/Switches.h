#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace purrlark {

enum class Switch { Sound, Music };

/// A round button whose icon shows the state, for a row.
void AddRoundSwitch(Object& parent, std::string name, Switch which);
/// A card with an icon, a word and a sliding switch, for a column.
void AddSwitchCard(Object& parent, std::string name, Switch which);

} // namespace purrlark

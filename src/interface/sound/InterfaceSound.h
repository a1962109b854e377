#pragma once

#include "interface/sound/Sound.h"

namespace purrlark {

/// Sounds also while the game is paused, and does nothing before there is a sound system.
void PlayInterfaceSound(Sound sound);

} // namespace purrlark

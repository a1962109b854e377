#pragma once

#include "engine/scene/Component.h"
#include "interface/sound/InterfaceSound.h"

namespace purrlark {

/// Gives a button its click.
class SoundSystemController : public Component {
public:
    void ButtonClickSound() { PlayInterfaceSound(Sound::ButtonClick); }
};

} // namespace purrlark

#pragma once

#include "interface/sound/SoundSystem.h"

namespace purrlark {

/// Gives a button its click.
class SoundSystemController : public Component {
public:
    void ButtonClickSound() { SoundSystem::instance->PlaySoundUnscaled(Sound::ButtonClick); }
};

} // namespace purrlark

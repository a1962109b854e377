/*
 * Hands the sound to the sound system's queue as one that does not expire.
 */
#include "interface/sound/InterfaceSound.h"

#include "interface/sound/SoundSystem.h"

namespace purrlark {

void PlayInterfaceSound(Sound sound) {
    if (SoundSystem::instance) {
        SoundSystem::instance->PlaySoundUnscaled(sound);
    }
}

} // namespace purrlark

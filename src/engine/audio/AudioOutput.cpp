/*
 * Sends pausing as a command, so it keeps its turn among the others.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/Mixer.h"

namespace purrlark {

void AudioOutput::SetPaused(bool isPaused) {
    Send([isPaused](Mixer& mixer) { mixer.SetPaused(isPaused); });
}

} // namespace purrlark

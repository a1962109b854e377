#include "scenes/GameScenes.h"

namespace purrlark {

void RegisterGameScenes() {
    // TODO: register the scenes.
}

} // namespace purrlark

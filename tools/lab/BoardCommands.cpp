#include "lab/Script.h"
#include "lab/State.h"

namespace purrlark {

// TODO: until settled, level, swipe, tap, bot.
Commands BoardCommands() {
    return {};
}

// TODO
Json LevelState() {
    return nullptr;
}

} // namespace purrlark

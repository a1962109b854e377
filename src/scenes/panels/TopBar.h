#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

class Button;
class CoinsManager;
class UpperPanel;

struct TopBar {
    UpperPanel& upperPanel;
    /// The two counters, wired to nothing.
    Button& lives;
    Button& goldfish;
    CoinsManager& wallet;
};

/// The scene's LifeController and CoinsManager, and the bar that shows them. On the map it is always there; in a level
/// it comes down only over the panels that ask for it.
TopBar AddTopBar(Object& canvas, bool staysOnScreen);

} // namespace purrlark

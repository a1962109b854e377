#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

/// Sits on a hidden button, and fires on one particular click of it.
class CheatButton : public Component {
public:
    /// Gives everything, instead of opening the debug panel.
    bool isUltraCheat = false;
    /// The clicks that do nothing first.
    int cheatCounter = 5;

    void AddCounter();
    /// Goldfish, a card of every super cat, and every level.
    static void UltraCheat();

private:
    void Wake() override;

    int counter = 0;
};

} // namespace purrlark

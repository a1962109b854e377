#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace purrlark {

class Button;
class ExpireTimer;
class KitView;
struct MapHud;

/// Each adds a button to the map's right column, its panels to the canvas, and its controller to `main`.
void AddPromotions(const MapHud& hud, Object& main);
void AddBonusCity(const MapHud& hud, Object& main);

/// A kit's picture alone, and the same over a row of its rewards. `infoName` names the button that explains its cat.
KitView& AddKitPicture(Object& parent, Vec2 position, float side);
KitView& AddKit(Object& body, Vec2 position, std::string infoName);

struct TimedButton {
    Button& button;
    ExpireTimer& timer;
};

/// A hidden side button over a countdown. Its picture goes at (0, 22).
TimedButton AddTimedButton(Object& column, std::string name);

} // namespace purrlark

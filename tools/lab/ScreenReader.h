#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// What a player would see of the interface now.
namespace purrlark {

class Button;

/// Bottom first. A panel that is closing is not open.
std::vector<std::string> OpenPanels();
bool IsPanelOpen(std::string_view name);

/// The topmost of that name, or null: pressable, or merely on an active object.
Button* PressableButton(std::string_view name);
Button* ActiveButton(std::string_view name);
std::vector<std::string> PressableButtons();
/// Finishes the sentence "the button ...".
std::string WhyNotPressable(std::string_view name);
/// In world units.
Vec2 CentreOf(const Button& button);

std::vector<std::string> VisibleTexts();
/// Those that spill out of their rectangles even at their smallest.
std::vector<std::string> ClippedTexts();

/// The scene, panels and buttons in one line, for a failure's message.
std::string Summary();

} // namespace purrlark

#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Button.h"

/// Every button here squashes and clicks. Its name is what the lab presses: make it unique in its scene.
namespace purrlark {

class HideableButton;

/// Green is for the one main action of a panel. Cream exists only for round buttons.
enum class Tone { Green, Orange, Blue, Red, Grey, Cream };

inline constexpr Vec2 ButtonSize{500, 150};
inline constexpr Vec2 SmallButtonSize{330, 126};

/// Unseen, for a look of your own made of its children.
Button& AddBareButton(Object& parent, std::string name, Vec2 position, Vec2 size);
/// A picture that is a button; its Image is on the button's object.
Button& AddPictureButton(Object& parent, std::string name, std::string_view sprite, Vec2 position, Vec2 size);

/// With the words of a text key, and optionally an icon before them.
Button& AddButton(Object& parent, std::string name, std::string key, Vec2 position, Tone tone = Tone::Green,
                  Vec2 size = ButtonSize, std::string_view icon = {});
/// Its icon is the child "Sprite".
Button& AddRoundButton(Object& parent, std::string name, std::string_view icon, Vec2 position, Tone tone = Tone::Blue,
                       float diameter = 140);
Button& AddCloseButton(Object& parent, std::string name, Vec2 position);

/// Shows a goldfish and the text "TextCost", which a BuyButton fills; with a key, those words come first.
Button& AddPriceButton(Object& parent, std::string name, Vec2 position, Vec2 size = SmallButtonSize,
                       std::string key = {}, Tone tone = Tone::Green);

/// Puts a padlock on a button for as long as it is grey. A click on it, named "Locked" after the button, is refused.
void AddLock(HideableButton& button, Vec2 position);

/// Makes a click open, or close, that panel.
void Opens(Button& button, Object& panel);
void Closes(Button& button, Object& panel);

} // namespace purrlark

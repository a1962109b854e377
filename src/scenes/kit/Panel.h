#pragma once

#include <string>

#include "interface/panels/PanelControler.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Decorations.h"
#include "scenes/kit/Widgets.h"

namespace purrlark {

class YesNoPanel;

enum class Ribbon { Red, Blue, Green, Purple, Gold };

struct PanelLook {
    /// The text key on the ribbon. Without one there is no ribbon.
    std::string heading;
    /// Contents fit within 60 pixels of the sides and the bottom, and 130 of the top.
    Vec2 size{900, 1000};
    Ribbon ribbon = Ribbon::Red;
    /// Named "Close" and the panel's name. It closes the panel; wire more onto it as needed.
    bool hasCloseButton = true;
    /// A cat looks over the ribbon.
    bool hasPeekingCat = false;
    Vec2 position{0, -30};
};

/// The parts of a panel, for the code that is building it.
struct Panel {
    /// Inactive until it is opened. The panel's own component goes here.
    Object& root;
    /// The cream frame, with its origin in the middle. The contents go here.
    Object& body;
    PanelControler& controler;
    Text* heading = nullptr;
    Button* closeButton = nullptr;
};

/// A framed panel over a dimmed screen, which springs in and out. The parent is a canvas, or anything in one.
Panel AddPanel(Object& parent, std::string name, const PanelLook& look);
/// The same without a frame: the body is empty and as large as the screen.
Panel AddBarePanel(Object& parent, std::string name, Color dimmer = Palette::Dusk);

/// Returns the words, whose parent is the ribbon.
Text& AddRibbon(Object& parent, std::string key, Vec2 position, float width, Ribbon ribbon = Ribbon::Red);

/// Its buttons are named "Yes" and "No" followed by the panel's name.
YesNoPanel& AddYesNoPanel(Object& parent, const std::string& name, std::string headingKey, std::string questionKey,
                          std::string_view mascot = "thinking");

} // namespace purrlark

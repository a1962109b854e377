#pragma once

#include "engine/ui/TextStyle.h"
#include "interface/panels/PanelControler.h"

namespace purrlark {

struct Palette {
    static constexpr Color Ink = Color::Hex(0x4a2a22);
    static constexpr Color SoftInk = Color::Hex(0xa8683a);
    static constexpr Color Gold = Color::Hex(0xffd83d);
    static constexpr Color Cream = Color::Hex(0xfff6e3);
    static constexpr Color Dusk = Color::Hex(0x2a1233, 0.72f);
};

/// Vary them with Sized(), Colored() and Aligned().
struct TextStyles {
    /// Ink, for cream panels and cards. These wrap.
    static constexpr TextStyle Title{.size = 56, .color = Palette::Ink, .outline = 0.8f, .outlineColor = Palette::Ink};
    static constexpr TextStyle Body{.size = 44, .color = Palette::Ink};
    static constexpr TextStyle Note{.size = 36, .color = Palette::SoftInk, .minScale = 0.7f};

    /// White or gold in an outline, for any background. Only Caption wraps.
    static constexpr TextStyle Caption{.size = 44, .outline = 5, .outlineColor = Palette::Ink, .shadow = 2};
    static constexpr TextStyle Label{
        .size = 58, .outline = 6.5f, .outlineColor = Palette::Ink, .shadow = 3, .wraps = false, .minScale = 0.5f};
    static constexpr TextStyle Heading = Label.Sized(68);
    static constexpr TextStyle Number = Label.Sized(50);
    static constexpr TextStyle Score = Label.Sized(84).Colored(Palette::Gold);
};

/// Sorting orders of canvases. Panels sort themselves from 400 up, whichever canvas they are in.
struct CanvasOrder {
    static constexpr int Hud = 200;
    /// Above the screen's own controls, and below the tutorial's shade over the board, which is Hud + 50, and every
    /// panel.
    static constexpr int Announcements = Hud + 40;
    static constexpr int AbovePanels = PanelControler::OrderAboveAll;
    static constexpr int Tutorial = 600;
    static constexpr int Notices = 700;
};

} // namespace purrlark

#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "scenes/kit/Buttons.h"

namespace purrlark {

class BigShopPanel;
class MapReferences;

/// The places round the map where its features put their buttons, for the code that is building the scene.
struct MapHud {
    Object& canvas;
    /// Each stacks its active children from the top; they need a UiRect. There is room for five side buttons.
    Object& leftColumn;
    Object& rightColumn;
    /// The city's name with its arrows and the strip of cities. The bonus city has none of that.
    Object& cityButtons;
    /// Takes their place in the bonus city, and leads out of it.
    Object& backButton;
    /// Leads to the super cats.
    Button& superCatButton;
    /// The column that the menu button unfolds.
    Object& menu;
};

MapHud AddMapHud(BigShopPanel& shop, MapReferences& references);

/// A round button with a caption, for one of the columns. Its icon is the child "Sprite".
Button& AddSideButton(Object& column, std::string name, std::string_view icon, std::string captionKey);
/// Appends a line to the menu.
Button& AddMenuItem(const MapHud& hud, std::string name, std::string_view icon, std::string captionKey);

/// For a member of a ButtonAnimationManager, which slides out from that far away.
AnimatorController FoldingClips(Vec2 foldedOffset);

} // namespace purrlark

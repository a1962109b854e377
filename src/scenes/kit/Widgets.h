#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "scenes/kit/Styles.h"

/// Each of these adds a child at a place in design pixels from its parent, y up. Later children cover earlier ones.
namespace purrlark {

class InputField;
class ScrollView;

/// An empty rectangle, to group or lay out other things.
Object& AddBox(Object& parent, std::string name, Vec2 position = {}, Vec2 size = {});
/// Boxes that centre their active children in a line, or in a grid.
Object& AddRow(Object& parent, std::string name, Vec2 position, float spacing);
Object& AddColumn(Object& parent, std::string name, Vec2 position, float spacing);
Object& AddGrid(Object& parent, std::string name, Vec2 position, int columns, Vec2 cellSize, Vec2 spacing);

/// Centred, and named after its sprite. A sliced sprite fills the size; any other is fitted into it.
Image& AddPicture(Object& parent, std::string_view sprite, Vec2 position = {});
Image& AddPicture(Object& parent, std::string_view sprite, Vec2 position, Vec2 size);
Image& AddIcon(Object& parent, std::string_view sprite, Vec2 position, float side);
/// An empty picture, for a component to fill.
Image& AddSlot(Object& parent, std::string name, Vec2 position, Vec2 size);
/// Covers the whole screen with a colour and takes every touch.
Image& AddDimmer(Object& parent, Color color = Palette::Dusk);

/// Words that code sets.
Text& AddText(Object& parent, std::string name, std::string words, Vec2 position, Vec2 size,
              const TextStyle& style = TextStyles::Body);
/// Words from the text tables: it carries a LocalizedText, and is named after its key.
Text& AddLabel(Object& parent, std::string key, Vec2 position, Vec2 size, const TextStyle& style = TextStyles::Body);

/// A dark pill with an icon over its left end. Returns the number, whose parent is the pill.
Text& AddCounterPill(Object& parent, std::string name, std::string_view icon, Vec2 position, float width = 280);
/// A small disc with a number, for the corner of an icon. Returns the number, whose parent is the disc.
Text& AddBadge(Object& parent, Vec2 position, std::string_view sprite = "ui/badge");

/// Returns the fill, for its `fillAmount`; its parent is the frame.
Image& AddProgressBar(Object& parent, std::string name, Vec2 position, Vec2 size,
                      std::string_view fill = "ui/bar_fill_gold");
InputField& AddInputField(Object& parent, std::string name, Vec2 position, Vec2 size);

/// A sunken well that scrolls, with a bar. Add the items, each with a UiRect, to `content->object()`: they are stacked
/// from the top, or set in rows of equal cells.
ScrollView& AddScrollList(Object& parent, std::string name, Vec2 position, Vec2 size, float spacing = 16);
ScrollView& AddScrollGrid(Object& parent, std::string name, Vec2 position, Vec2 size, int columns, Vec2 cellSize,
                          float spacing = 16);

} // namespace purrlark

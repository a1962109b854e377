/*
 * Puts together the small pieces that panels and screens are made of, as child objects with their
 * components already wired. The children all come from AddBox, which gives them their UiRect;
 * AddFrame and AddPicture add an image, and the larger widgets are stacked from those. What is
 * returned is the part that callers go on to change, such as a number, a fill or a scroll view,
 * and its frame is often reached as the parent. The two scroll widgets share AddScrollWell and
 * differ in the layout they put on its content.
 */
#include "scenes/kit/Widgets.h"

#include "data/localization/LocalizedText.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"

namespace purrlark {
namespace {

Object& AddLine(Object& parent, std::string name, Vec2 position, LineLayout::Axis axis, float spacing) {
    Object& line = AddBox(parent, std::move(name), position);
    auto& layout = line.Add<LineLayout>(axis, spacing);
    // The box is made with no size, so the layout has to give it one from its children.
    layout.fitsWidth = true;
    layout.fitsHeight = true;
    return line;
}

Object& AddFrame(Object& parent, std::string name, std::string_view sprite, Vec2 position, Vec2 size) {
    Object& frame = AddBox(parent, std::move(name), position, size);
    frame.Add<Image>(Sprite(sprite));
    return frame;
}

ScrollView& AddScrollWell(Object& parent, std::string name, Vec2 position, Vec2 size) {
    constexpr Vec2 Rim{8, 10};
    Object& well = AddFrame(parent, std::move(name), "ui/well", position, size);
    // A well of 800 by 600 gets a viewport of 784 by 580, and its content starts at y 290, the
    // viewport's top edge.
    Object& viewport = AddBox(well, "Viewport", {}, size - Rim * 2);
    viewport.Add<RectClip>();
    auto& view = viewport.Add<ScrollView>();
    view.content = AddBox(viewport, "Content", {0, size.y / 2 - Rim.y}, {size.x - Rim.x * 2, 0}).Get<UiRect>();
    // Hung from its top, the content grows downwards as items are added, and the first item stays
    // where it is.
    view.content->SetPivot(UiRect::Top);

    // A child of the well and not of the viewport, since it lies across the rim and 9 pixels
    // beyond the edge, where the RectClip would cut it off.
    auto& bar = AddBox(well, "ScrollBar", {size.x / 2 - 2, 0}, {22, size.y - 70}).Add<ScrollBar>();
    bar.view = view;
    bar.track = Sprite("ui/scroll_track");
    bar.thumb = Sprite("ui/scroll_thumb");
    return view;
}

void FitToItems(LayoutGroup& layout, float spacing) {
    // The content starts with a height of 0. This makes it follow its items, with the gap between
    // them repeated as padding at the ends.
    layout.fitsHeight = true;
    layout.padding = {0, spacing};
}

} // namespace

Object& AddBox(Object& parent, std::string name, Vec2 position, Vec2 size) {
    Object& box = parent.AddChild(std::move(name), position);
    box.Add<UiRect>(size);
    return box;
}

Object& AddRow(Object& parent, std::string name, Vec2 position, float spacing) {
    return AddLine(parent, std::move(name), position, LineLayout::Axis::Row, spacing);
}

Object& AddColumn(Object& parent, std::string name, Vec2 position, float spacing) {
    return AddLine(parent, std::move(name), position, LineLayout::Axis::Column, spacing);
}

Object& AddGrid(Object& parent, std::string name, Vec2 position, int columns, Vec2 cellSize, Vec2 spacing) {
    Object& grid = AddBox(parent, std::move(name), position);
    grid.Add<GridLayout>(columns, cellSize, spacing);
    return grid;
}

Image& AddPicture(Object& parent, std::string_view sprite, Vec2 position) {
    return AddPicture(parent, sprite, position, Sprite(sprite).Size());
}

Image& AddPicture(Object& parent, std::string_view sprite, Vec2 position, Vec2 size) {
    return AddBox(parent, std::string(sprite), position, size).Add<Image>(Sprite(sprite));
}

Image& AddIcon(Object& parent, std::string_view sprite, Vec2 position, float side) {
    return AddPicture(parent, sprite, position, {side, side});
}

Image& AddSlot(Object& parent, std::string name, Vec2 position, Vec2 size) {
    return AddBox(parent, std::move(name), position, size).Add<Image>();
}

Image& AddDimmer(Object& parent, Color color) {
    // Twice the screen, so that it still covers it when the parent is off centre by up to half a
    // screen.
    Object& dimmer = AddBox(parent, "Dimmer", {}, Camera::ScreenSize * 2);
    dimmer.Add<TouchTarget>();
    auto& image = dimmer.Add<Image>(Sprite("ui/white"));
    // The white sprite would otherwise be fitted into the rectangle in its own shape and could
    // leave part of the screen bare.
    image.preservesAspect = false;
    image.color = color;
    return image;
}

Text& AddText(Object& parent, std::string name, std::string words, Vec2 position, Vec2 size, const TextStyle& style) {
    return AddBox(parent, std::move(name), position, size).Add<Text>(std::move(words), style);
}

Text& AddLabel(Object& parent, std::string key, Vec2 position, Vec2 size, const TextStyle& style) {
    // The key is copied for the name here and moved only afterwards. The words stay empty until
    // LocalizedText sets them.
    Text& text = AddText(parent, key, "", position, size, style);
    text.object().Add<LocalizedText>(std::move(key));
    return text;
}

Text& AddCounterPill(Object& parent, std::string name, std::string_view icon, Vec2 position, float width) {
    Object& pill = AddFrame(parent, std::move(name), "ui/pill_dark", position, {width, 84});
    // At a width of 280 the icon spans x -182 to -70 and the number -68 to 112. Both left edges
    // shift with the width, so the gap of 2 holds for any pill.
    AddIcon(pill, icon, {14 - width / 2, 2}, 112);
    return AddText(pill, "Count", "0", {22, 2}, {width - 100, 64}, TextStyles::Number.Sized(46));
}

Text& AddBadge(Object& parent, Vec2 position, std::string_view sprite) {
    Object& badge = AddFrame(parent, "Badge", sprite, position, {68, 68});
    return AddText(badge, "Count", "", {0, 1}, {52, 48}, TextStyles::Number.Sized(36));
}

Image& AddProgressBar(Object& parent, std::string name, Vec2 position, Vec2 size, std::string_view fill) {
    constexpr float Inset = 10;
    Object& frame = AddFrame(parent, std::move(name), "ui/bar_frame", position, size);
    Image& bar = AddPicture(frame, fill);
    // This replaces the sprite's own size: a frame of 300 by 72 leaves a fill of 280 by 52.
    UiRect::Of(bar.object()).Stretch({Inset, Inset, Inset, Inset});
    bar.fillAmount = 0;
    return bar;
}

InputField& AddInputField(Object& parent, std::string name, Vec2 position, Vec2 size) {
    Object& frame = AddFrame(parent, std::move(name), "ui/input", position, size);
    auto& field = frame.Add<InputField>();
    field.label = AddText(frame, "Typed", "", {}, size - Vec2{60, 20}, TextStyles::Body.Aligned(Align::Start));
    // Body wraps, and typed words are to stay on one line.
    field.label->style.wraps = false;
    return field;
}

ScrollView& AddScrollList(Object& parent, std::string name, Vec2 position, Vec2 size, float spacing) {
    ScrollView& view = AddScrollWell(parent, std::move(name), position, size);
    // The layout goes on the content, so items put straight into the viewport would not be
    // stacked.
    FitToItems(view.content->object().Add<LineLayout>(LineLayout::Axis::Column, spacing), spacing);
    return view;
}

ScrollView& AddScrollGrid(Object& parent, std::string name, Vec2 position, Vec2 size, int columns, Vec2 cellSize,
                          float spacing) {
    ScrollView& view = AddScrollWell(parent, std::move(name), position, size);
    // The width is not checked here: 3 columns of 200 with gaps of 16 take 632, so the well must
    // be at least 648 wide to hold them.
    FitToItems(view.content->object().Add<GridLayout>(columns, cellSize, Vec2{spacing, spacing}), spacing);
    return view;
}

} // namespace purrlark

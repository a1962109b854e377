#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/TextLayout.h"

namespace purrlark {

/// Words inside the object's UiRect, or around the object when it has none. It is laid out only when it is drawn or
/// measured, so setting the fields costs nothing. `color` tints the outline too; `style.color` is the letters' own.
class Text : public Renderer {
public:
    explicit Text(std::string words = {}, const TextStyle& look = {}) : text(std::move(words)), style(look) {}

    /// UTF-8.
    std::string text;
    TextStyle style;
    bool showsOutline = true;

    /// Puts `value` in place of every `placeholder`.
    void Replace(std::string_view placeholder, std::string_view value);

    /// What the letters cover, in design pixels from the object.
    Rect Bounds() { return Layout().bounds; }
    /// False when it spills out of its rectangle even at its smallest size.
    bool Fits() { return Layout().fits; }
    /// The share of the style's size at which it is set, to fit its rectangle.
    float Scale() { return Layout().scale; }

    void Draw(DrawList& list) override;
    void RememberLook() override;
    bool LooksAsRemembered() override;

private:
    const TextLayout& Layout();

    /// What `layout` was made from.
    std::optional<std::string> laidOutText;
    TextStyle laidOutStyle;
    std::optional<Rect> laidOutBox;
    TextLayout layout;
    /// Counts the layouts made.
    std::int64_t layouts = 0;
    std::int64_t rememberedLayout = -1;
    bool rememberedOutline = false;
};

} // namespace purrlark

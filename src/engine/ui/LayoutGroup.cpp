/*
 * Measures the active children, asks Plan() for a rectangle for each, and writes those back as
 * sizes and local positions. Plan() works from a top left at the origin with y growing upwards, so
 * its rows run into negative y; padding, alignment and the group's own rectangle are left to
 * Arrange(). Places and items are matched by index, so Plan() has to return one place for each
 * item, in the same order.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/UiRect.h"

namespace purrlark {
namespace {

Rect FromTopLeft(Vec2 corner, Vec2 size) {
    return {{corner.x, corner.y - size.y}, {corner.x + size.x, corner.y}};
}

} // namespace

void LayoutGroup::Arrange() {
    std::vector<UiRect*> items;
    for (const Object* child : object().Children()) {
        if (auto* rect = child->Get<UiRect>(); rect != nullptr && child->IsActiveSelf()) {
            items.push_back(rect);
        }
    }
    const std::vector<Rect> places = Plan(items);
    Vec2 block;
    for (const Rect& place : places) {
        // The block reaches down as far as the lowest place: bottoms at -30 and -50 make it 50
        // high.
        block = {std::max(block.x, place.max.x), std::max(block.y, -place.min.y)};
    }
    block += padding * 2;

    Rect area;
    if (auto* own = object().Get<UiRect>()) {
        // Resized before Area() is read, because the alignment below shares out the room left in
        // the new rectangle.
        own->SetSize({fitsWidth ? block.x : own->Size().x, fitsHeight ? block.y : own->Size().y});
        area = own->Area();
    }
    const Vec2 corner{Lerp(area.min.x, area.max.x - block.x, ShareOf(horizontal)) + padding.x,
                      Lerp(area.max.y, area.min.y + block.y, ShareOf(vertical)) - padding.y};
    for (std::size_t index = 0; index < items.size(); ++index) {
        UiRect& item = *items[index];
        item.SetSize(places[index].Size());
        // Turns a lower left corner into a position for the item's origin, which may lie elsewhere
        // in its rectangle. Area() depends on the size just set.
        const Vec2 position = corner + places[index].min - item.Area().min;
        if (position != item.object().LocalPosition()) {
            item.object().SetLocalPosition(position);
        }
    }
}

std::vector<Rect> LineLayout::Plan(const std::vector<UiRect*>& items) const {
    Vec2 largest;
    for (const UiRect* item : items) {
        largest = {std::max(largest.x, item->Size().x), std::max(largest.y, item->Size().y)};
    }
    std::vector<Rect> places;
    float along = 0;
    for (const UiRect* item : items) {
        const Vec2 size = item->Size();
        const Vec2 inset = (largest - size) / 2;
        places.push_back(FromTopLeft(axis == Axis::Row ? Vec2{along, -inset.y} : Vec2{inset.x, -along}, size));
        // Widths of 10 and 20 with a spacing of 5 start at 0 and 15. The block is measured from
        // the places, so the gap after the last item adds nothing.
        along += (axis == Axis::Row ? size.x : size.y) + spacing;
    }
    return places;
}

std::vector<Rect> GridLayout::Plan(const std::vector<UiRect*>& items) const {
    // A column count of zero would otherwise divide by zero below.
    const int perRow = std::max(columns, 1);
    std::vector<Rect> places;
    for (int index = 0; index < std::ssize(items); ++index) {
        const int row = index / perRow;
        const Vec2 cell{static_cast<float>(index % perRow), static_cast<float>(-row)};
        places.push_back(FromTopLeft(cell * (cellSize + spacing), cellSize));
    }
    return places;
}

} // namespace purrlark

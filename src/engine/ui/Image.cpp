/*
 * Works out the area that a sprite covers and draws it there tiled, as a sector, nine-sliced or as
 * a plain quad. The same area goes into the remembered look, so a changed rectangle counts as a
 * changed picture.
 */
#include "engine/ui/Image.h"

#include "engine/ui/UiRect.h"

namespace purrlark {

Rect Image::Area() const {
    const auto* rect = object().Get<UiRect>();
    if (rect == nullptr) {
        return sprite.Bounds(size.value_or(sprite.Size()));
    }
    if (!preservesAspect || IsSliced() || type == Type::Tiled) {
        return rect->Area();
    }
    // The smaller ratio fits both sides: a 200 x 100 sprite in a 300 x 300 rectangle is scaled by
    // 1.5 to 300 x 150, centred.
    const float scale = std::min(rect->Size().x / sprite.Size().x, rect->Size().y / sprite.Size().y);
    return Rect::Around(rect->Area().Centre(), sprite.Size() * scale);
}

void Image::Draw(DrawList& list) {
    // Written as a negation so that NaN draws nothing either.
    if (!sprite || !(fillAmount > 0)) {
        return;
    }
    list.state.toWorld = list.state.toWorld * Affine::From({}, 0, {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
    const Rect area = Area();
    if (type == Type::Tiled) {
        list.Tiled(sprite, area, {}, borderScale);
        return;
    }
    const float amount = Clamp01(fillAmount);
    if (fill == Fill::Radial && amount < 1) {
        DrawSector(list, area);
        return;
    }

    // Filled to 0.25 from the left, a quad shows the first quarter of both area and picture; a
    // nine-slice gets only the narrower area.
    const Rect part{{}, fill == Fill::Vertical ? Vec2{1, amount} : Vec2{amount, 1}};
    const Rect shown{area.min, area.min + area.Size() * part.max};
    if (IsSliced()) {
        list.NineSlice(sprite, shown, {}, borderScale);
    } else {
        list.Quad(sprite, shown, {}, part);
    }
}

void Image::RememberLook() {
    remembered = LookNow();
}

bool Image::LooksAsRemembered() {
    return remembered == LookNow();
}

// One triangle for each eighth of the turn, so that the corners of the picture are always vertices.
void Image::DrawSector(DrawList& list, const Rect& area) const {
    constexpr float Eighth = 45;
    const auto vertexAt = [&](Vec2 uv) { return Vertex{area.min + area.Size() * uv, uv, {}}; };
    const auto edgeAt = [&](float turned) {
        const Vec2 way = UnitVector(90 - turned);
        // Dividing by twice the larger component puts the point on the picture's edge: at 45
        // degrees it is the top right corner.
        return vertexAt(UiRect::Centre + way / (2 * std::max(std::abs(way.x), std::abs(way.y))));
    };

    std::vector<Vertex> vertices;
    // A fill of 0.3 ends at 108 degrees: two full eighths, then one from 90 to 108.
    const float end = fillAmount * 360;
    for (float turned = 0; turned < end; turned += Eighth) {
        vertices.insert(vertices.end(),
                        {vertexAt(UiRect::Centre), edgeAt(turned), edgeAt(std::min(turned + Eighth, end))});
    }
    list.Triangles(sprite, vertices);
}

} // namespace purrlark

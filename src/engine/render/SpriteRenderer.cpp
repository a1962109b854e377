/*
 * Draws a sprite around its pivot, so that negating an axis mirrors it in place; each field of its
 * own that Draw() reads must also be in Look, or an outdated picture is reused.
 */
#include "engine/render/SpriteRenderer.h"

namespace purrlark {

void SpriteRenderer::Draw(DrawList& list) {
    list.state.toWorld.xAxis *= flipX ? -1 : 1;
    list.state.toWorld.yAxis *= flipY ? -1 : 1;
    if (size) {
        list.NineSlice(sprite, sprite.Bounds(*size));
    } else {
        list.Quad(sprite, sprite.Bounds());
    }
}

void SpriteRenderer::RememberLook() {
    remembered = {sprite, size, flipX, flipY};
}

bool SpriteRenderer::LooksAsRemembered() {
    return remembered == Look{sprite, size, flipX, flipY};
}

} // namespace purrlark

#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/backend/Bitmap.h"
#include "engine/storage/Content.h"

namespace purrlark {

struct SpriteExtensions {
    /// A copy of its pixels. Throws when the picture cannot be read.
    static Bitmap ToTexture(Sprite sprite) { return Bitmap::Load(Content::Locate("art/" + sprite.Name() + ".png")); }
};

} // namespace purrlark

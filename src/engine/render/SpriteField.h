#pragma once

#include "engine/render/Sprite.h"
#include "engine/storage/Record.h"

namespace purrlark {

/// Lets a record hold a Sprite, by name. An empty name is no picture; an unknown one is a fault of that field.
inline void Transfer(Archive& archive, Sprite& sprite) {
    std::string name = sprite.Name();
    archive.Value(name);
    if (!archive.IsReading()) {
        return;
    }
    if (!name.empty() && !Sprite::Exists(name)) {
        archive.Fail("", "there is no picture named " + name);
    }
    sprite = name.empty() ? Sprite() : Sprite(name);
}

} // namespace purrlark

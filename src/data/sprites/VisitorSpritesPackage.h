#pragma once

#include <string_view>

#include "engine/render/Sprite.h"

namespace purrlark {

enum class VisitorAnimationState { Joy, Pleasant, Sad };

/// The pictures of one visiting cat.
struct VisitorSpritesPackage {
    Sprite spriteSad;
    Sprite spritePleasant;
    Sprite spriteJoy;
    Sprite spritePaws;
    /// The pleasant face with its eyes shut.
    Sprite spriteBlink;
    /// Shown in turn while it eats.
    Sprite spriteEat;
    Sprite spriteChew;

    /// From a folder of pictures, such as "cats/bosses/boss_0".
    static VisitorSpritesPackage Load(std::string_view folder);
    static bool Exists(std::string_view folder);

    bool operator==(const VisitorSpritesPackage&) const = default;
};

} // namespace purrlark

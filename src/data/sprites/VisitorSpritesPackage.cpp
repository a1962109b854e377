/*
 * Turns a folder name into a cat's sprites by adding fixed picture names to it.
 */
#include "data/sprites/VisitorSpritesPackage.h"

#include <fmt/core.h>

namespace purrlark {

VisitorSpritesPackage VisitorSpritesPackage::Load(std::string_view folder) {
    const auto picture = [folder](std::string_view name) { return Sprite(fmt::format("{}/{}", folder, name)); };
    // Filled by position, so the order must follow the struct's fields.
    return {picture("sad"),   picture("pleasant"), picture("joy"), picture("paws"),
            picture("blink"), picture("eat"),      picture("chew")};
}

bool VisitorSpritesPackage::Exists(std::string_view folder) {
    // Looks for the pleasant face alone.
    return Sprite::Exists(fmt::format("{}/pleasant", folder));
}

} // namespace purrlark

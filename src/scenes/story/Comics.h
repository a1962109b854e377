#pragma once

namespace purrlark {

/// The scene "Comics": how the voyage began, in two pages of three pictures.
void BuildComics();

} // namespace purrlark

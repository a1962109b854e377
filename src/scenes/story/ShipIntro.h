#pragma once

namespace purrlark {

/// The scene "Ship": the cook and his crew under sail, on the very first start.
void BuildShipIntro();

} // namespace purrlark

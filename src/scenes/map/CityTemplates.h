#pragma once

namespace purrlark {

/// Adds the CitySprites, whose templates build each city from its layout file.
void AddCityTemplates();

} // namespace purrlark

#pragma once

namespace purrlark {

/// The scene "MainMap". The city itself is put into it by the CitySelecter, once the scene has loaded.
void BuildMapScene();

} // namespace purrlark

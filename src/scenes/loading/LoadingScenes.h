#pragma once

#include <string>

namespace purrlark {

/// Finishes the start-up, and goes on to the intro or the map.
void BuildMainLoadingScene();

/// Shows a hint on the way to that scene.
void BuildTransitScene(std::string targetScene);

} // namespace purrlark

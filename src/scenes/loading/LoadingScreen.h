#pragma once

namespace purrlark {

class Object;
class Slider;

/// The title picture, the logo and a bar: the look of every scene before the map. Returns the bar.
Slider& AddTitleScreen(Object& canvas, float progress = 0);

/// A bar along the bottom of the screen, with the cook running at its head. What is drawn glides after the value, at
/// most `sharePerSecond`.
Slider& AddLoadingBar(Object& canvas, float progress, float sharePerSecond);

} // namespace purrlark

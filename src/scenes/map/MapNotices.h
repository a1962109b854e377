#pragma once

namespace purrlark {

class Object;

/// Celebrates the end of the current city and leads on to the next; after the last, it ends the story.
Object& AddNextCityPanel(Object& canvas);
/// Asks whether to quit. It lies above the tutorial, during which the back key opens it.
Object& AddQuitPanel();
/// The persistent MiniHintSystem with its bubble.
void AddMiniHints();

} // namespace purrlark

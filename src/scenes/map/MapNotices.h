#pragma once

namespace purrlark {

class MapReferences;
class Object;

/// Celebrates the end of the current city and leads on to the next; after the last, it ends the story.
Object& AddNextCityPanel(Object& canvas);
/// Tells that the level just chosen could not be opened, and that it cost nothing.
void AddRefusedLevelPanel(Object& canvas, MapReferences& references);
/// Asks whether to quit. It lies above the tutorial, during which the back key opens it.
Object& AddQuitPanel();
/// The persistent MiniHintSystem with its bubble.
void AddMiniHints();

} // namespace purrlark

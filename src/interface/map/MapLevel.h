#pragma once

#include <array>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "interface/map/MapLevelInfo.h"

namespace purrlark {

class Button;
class Image;
class InteractiveTutorialElement;
class Text;

/// A level's button on the map. Its object has a Button, and below it the text "LevelIndexText" and the images
/// "SpriteLevel", "Star1", "Star2" and "Star3".
class MapLevel : public Component, public MapLevelInfo {
public:
    /// It can be played. Never goes back to false.
    bool isActive = false;
    Ref<InteractiveTutorialElement> interactiveTutorialElement;

    /// Brings the number, the stars and the icon up to date with the progress.
    void CheckActive();
    bool IsOpen() const;
    bool IsCompleted() const;

    /// Fills the pre-level panel, and binds its play button to this level alone.
    void OnMapLevelClick();
    /// Starts the level, or offers lives when there are none.
    void LoadLevel();
    void ButtonClickSound();
    void AutoSize(const Curve& curve);

private:
    void Start() override;

    void ReportStart() const;

    std::array<Ref<Image>, 3> mapLevelStars;
    Ref<Text> levelIndexText;
    Ref<Image> selfImage;
    Ref<Button> selfButton;
};

} // namespace purrlark

#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Singleton.h"
#include "interface/map/MapLevelIconSettings.h"

namespace purrlark {

class AdFish;
class Button;
class ButtonAnimationManager;
class BuyProposalPanel;
class LeftCat;
class MapClearance;
class PinchZoom;
class PreLevelPanel;
class ScrollView;
class Text;
class UiRect;

/// What the map's components reach without searching. The scene fills it in; it goes with the scene.
class MapReferences : public Singleton<MapReferences> {
public:
    Ref<Object> preLevelPanel;
    Ref<PreLevelPanel> preLevelPanelComponent;
    Ref<Object> nextCityPanel;
    /// Says that a level could not be opened; "{X}" in its text stands for the level's number.
    Ref<Object> refusedLevelPanel;
    Ref<Text> refusedLevelText;
    /// The pre-level panel's, which each level button binds to itself.
    Ref<Button> playButton;
    /// The scrolled content, under which the city is built.
    Ref<Object> map;
    /// Folded when a level is clicked.
    std::vector<Ref<ButtonAnimationManager>> buttonToControlNotOpened;
    /// The parent of `map`, whose scale is the zoom.
    Ref<Object> MapScalerTransform;
    Ref<UiRect> mapRectTransform;
    /// The level button that was clicked last.
    Ref<Object> lastLevelRectTransform;
    Ref<PinchZoom> pinchZoom;
    /// Places the map when it is centred on a level.
    Ref<MapClearance> mapClearance;
    Ref<AdFish> adFish;
    /// The scale of a level button, from the least zoom at 0 to the greatest at 1.
    Curve mapLevelSizeCurve;
    Ref<Object> debugUI;
    Ref<LeftCat> leftCat;
    Ref<BuyProposalPanel> buyProposalPanel;
    Ref<ScrollView> mapScroll;
    MapLevelIconSettings mapLevelIconSettings;

private:
    void Wake() override { Claim(); }
};

} // namespace purrlark

#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

class BonusBuyButton;
class PanelControler;
class PauseMenu;
class Text;

/// Offers more moves, or seconds, when they have run out; from the second time on, with a booster thrown in.
class BuyExtraStepsPanel : public Component {
public:
    Ref<Text> noStepsText;
    Ref<Text> noSecondsText;
    /// Each holds "{X}" for its amount, and is shown or hidden with its parent.
    Ref<Text> addStepsText;
    Ref<Text> addSecondsText;
    Ref<Text> addPawText;
    Ref<Text> addBombText;
    Ref<Text> addPurrlarkText;

    Ref<BonusBuyButton> buyButton;
    Ref<Text> buyButtonText;
    Ref<PauseMenu> pauseMenu;
    Ref<PanelControler> thisPanelControler;

    int continueCost = 9;
    int stepsToAddCount = 5;
    int secondsToAddCount = 25;
    int pawToAddCount = 1;
    int bombToAddCount = 1;
    int purrlarkToAddCount = 1;

    /// Prepares the offer and opens it.
    void Initialize();
    void SetTextes();

private:
    void OfferBooster(int continuationsBought);
    void Continue();

    bool textesWereSet = false;
};

} // namespace purrlark

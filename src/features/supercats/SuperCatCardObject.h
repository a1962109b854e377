#pragma once

#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Object.h"
#include "features/supercats/SuperCatType.h"

namespace purrlark {

class Button;
class Image;
class InteractiveTutorialElement;
class LocalizedText;
class Text;

/// The card that pictures a super cat wherever one is shown. It may be filled while inactive, and again for another.
class SuperCatCardObject : public Component {
public:
    Ref<Image> portraitBack;
    Ref<Image> portraitCat;
    std::vector<Ref<LocalizedText>> catNameTextes;

    /// Only a card of the catalogue has the rest.
    bool fullEquip = false;
    Ref<Object> chosenView;
    Ref<Object> closedView;
    Ref<Object> forSaleView;
    /// Its parent is shown from the second card on.
    Ref<Text> countText;
    /// Catches the taps on a closed card.
    Ref<Object> blockedButton;
    Ref<InteractiveTutorialElement> interactiveTutorialElement;
    Color closedCatColor;

    /// None stands for a cat yet to be drawn, and shows a question mark. An empty `buttonEvent` changes no listener.
    void Initialize(SuperCatType type, bool closedCat, std::function<bool(SuperCatCardObject&)> buttonEvent);
    SuperCatType CurrentType() const { return currentType; }

    /// For a fully equipped card, once the current cat or the collection has changed.
    void RecheckIsChosen();
    void ButtonClickSound();

private:
    Ref<Button> thisButton;
    SuperCatType currentType = SuperCatType::None;
};

} // namespace purrlark

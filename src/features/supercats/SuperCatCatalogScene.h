#pragma once

#include <map>
#include <vector>

#include "engine/scene/Object.h"
#include "features/supercats/AbilityView.h"

namespace purrlark {

class CatBuyButton;
class SuperCatCardObject;

/// The screen with all the cats' cards, under the details of one of them.
class SuperCatCatalogScene : public Component {
public:
    Template cardPrefab;
    Ref<Object> placeForCards;

    std::vector<Ref<Image>> currentCatImages;
    Ref<Image> backCityImage;
    Ref<LocalizedText> catName;
    Ref<LocalizedText> storyText;
    AbilityView ability;
    Ref<CatBuyButton> buyButton;
    /// Takes the buy button's place, to say whether the cat comes along.
    Ref<LocalizedText> statusText;
    /// Each plays when it is activated: the first for every change of cat, the second for a purchase.
    Ref<Object> entrance;
    Ref<Object> celebration;

    /// Shows a cat's details. False for None.
    bool InitializeCatPanel(SuperCatType type);
    /// A tap on a card: its cat is shown, and chosen if it is owned.
    bool InitializeCatPanel(SuperCatCardObject& card);
    Routine InitializeCatPanelAfterOneFrame(SuperCatType type);
    /// These two act on the cat that is shown.
    void ChooseCurrentCat();
    void ShowSuperCatPanel();

private:
    void Start() override;

    void AddCard(SuperCatType type);
    void OfferOrShowStatus(SuperCatType type);
    void OnBought(SuperCatType type);
    void ShowChoice();

    std::map<SuperCatType, Ref<SuperCatCardObject>> cardButtons;
    SuperCatType currentInitializedCatType = SuperCatType::None;
};

} // namespace purrlark

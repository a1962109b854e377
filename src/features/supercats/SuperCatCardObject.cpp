/*
 * Fills a card with a cat's picture, name and locks and, if it is fully equipped, with the marks
 * that depend on the player's collection. Settings and ownership come from SuperCatSystem, whose
 * instance must exist by then. Initialize() stores the type that RecheckIsChosen() later reads, so
 * a card has to be initialized before it is rechecked.
 */
#include "features/supercats/SuperCatCardObject.h"

#include "data/localization/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/supercats/SuperCatSystem.h"
#include "features/tutorial/InteractiveTutorialElement.h"
#include "interface/sound/InterfaceSound.h"

namespace purrlark {
namespace {

std::string TutorialId(SuperCatType type) {
    switch (type) {
    case SuperCatType::Frank: return "frankCatCard";
    case SuperCatType::William: return "williamCatCard";
    default: return {};
    }
}

} // namespace

void SuperCatCardObject::Initialize(SuperCatType type, bool closedCat,
                                    std::function<bool(SuperCatCardObject&)> buttonEvent) {
    thisButton = object().Get<Button>();
    currentType = type;
    if (interactiveTutorialElement) {
        // Written for every type, so a card refilled from Frank to Leo does not keep Frank's id.
        interactiveTutorialElement->id = TutorialId(type);
    }

    const SuperCatSetting* setting = SuperCatSystem::instance->GetCatSetting(type);
    const bool isKnown = setting != nullptr;
    portraitBack->sprite = isKnown ? SuperCatSystem::GetBackgroundSprite(type) : Sprite("cards/random");
    portraitCat->sprite = isKnown ? SuperCatSystem::GetSuperCatSprite(type) : Sprite();
    portraitCat->color = closedCat ? closedCatColor : Color{};
    for (const auto& name : catNameTextes) {
        name->SetKey(isKnown ? setting->nameLocId : "");
    }

    // Either view may be unset, and is then passed over.
    for (Object* lock : {closedView.Get(), blockedButton.Get()}) {
        if (lock != nullptr) {
            lock->SetActive(closedCat);
        }
    }
    if (fullEquip) {
        RecheckIsChosen();
    }
    if (buttonEvent) {
        // Without this, a card filled a second time would run both the old action and the new one
        // on a single tap.
        thisButton->onClick.Clear();
        thisButton->onClick.Add(this, [this, tap = std::move(buttonEvent)] { tap(*this); });
    }
}

void SuperCatCardObject::RecheckIsChosen() {
    const SuperCatSystem& cats = *SuperCatSystem::instance;
    chosenView->SetActive(currentType == cats.CurrentCatType());
    // A cat that is both for sale and owned no longer counts as for sale.
    forSaleView->SetActive(cats.CatIsBuyable(currentType) && !cats.CatIsUnlocked(currentType));
    const int count = cats.catalog.GetCardCount(currentType);
    countText->text = std::to_string(count);
    countText->object().Parent()->SetActive(count > 1);
}

void SuperCatCardObject::ButtonClickSound() {
    PlayInterfaceSound(Sound::ButtonClick);
}

} // namespace purrlark

/*
 * Builds one card for each cat and a details panel that starts on the current cat. A tap goes from
 * the card's listener to InitializeCatPanel(), which shows the cat, and on to ChooseCurrentCat(),
 * which makes an owned cat current and refreshes the panel and all cards. A purchase comes back
 * through OnBought() instead. The cat on show is held in currentInitializedCatType, so it must be
 * shown before it can be chosen.
 */
#include "features/supercats/SuperCatCatalogScene.h"

#include <fmt/core.h>

#include "data/localization/LocalizedText.h"
#include "engine/core/Enum.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "features/supercats/CatBuyButton.h"
#include "features/supercats/SuperCatCardObject.h"
#include "features/supercats/SuperCatSystem.h"
#include "features/tutorial/InteractiveTutorialSystem.h"

namespace purrlark {
namespace {

/// The map moves it on from 1, as it starts the level that teaches Frank.
constexpr std::string_view VisitKey = "PlayerWasOnSuperCatScene";

// Effects play on activation, so one that is still active has to be switched off first to start
// again.
void Replay(Object& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
}

} // namespace

void SuperCatCatalogScene::Start() {
    for (const SuperCatType type : EnumValues<SuperCatType>()) {
        if (type != SuperCatType::None) {
            AddCard(type);
        }
    }
    InitializeCatPanel(SuperCatSystem::instance->CurrentCatType());
    // Only 0 is replaced, so a later value is not set back to 1 by another visit.
    if (Preferences::GetInt(VisitKey) == 0) {
        Preferences::SetInt(VisitKey, 1);
    }
    InteractiveTutorialSystem::GlobalEvents.Raise(GlobalEventType::CatSceneOpened);
}

void SuperCatCatalogScene::AddCard(SuperCatType type) {
    const SuperCatSystem& cats = *SuperCatSystem::instance;
    // A cat that is for sale stays open to taps though it is not owned, since its buy button is
    // reached through its details.
    const bool isClosed = !cats.CatIsUnlocked(type) && !cats.CatIsBuyable(type);
    Object& place = Object::Instantiate(cardPrefab, fmt::format("Card{}", EnumName(type)), placeForCards);
    place.Add<HideableButton>().SetInteractive(!isClosed);
    auto& card = *place.Get<SuperCatCardObject>();
    card.Initialize(type, isClosed, [this](SuperCatCardObject& tapped) { return InitializeCatPanel(tapped); });
    cardButtons[type] = card;
}

bool SuperCatCatalogScene::InitializeCatPanel(SuperCatType type) {
    const SuperCatSetting* setting = SuperCatSystem::instance->GetCatSetting(type);
    const bool isCat = setting != nullptr;
    ability.abilityImage->object().SetActive(isCat);
    catName->object().SetActive(isCat);
    for (const auto& portrait : currentCatImages) {
        portrait->object().SetActive(isCat);
        portrait->sprite = SuperCatSystem::GetSuperCatSprite(type);
    }
    // Stands before the early return so that None, too, hides the buy button.
    OfferOrShowStatus(type);
    if (!isCat) {
        return false;
    }

    // Stores the new cat and compares the old one in a single step. Going from Frank to Emma plays
    // the entrance; redrawing Emma, as ShowChoice() does straight after a tap, does not play it
    // again.
    if (std::exchange(currentInitializedCatType, type) != type) {
        Replay(*entrance);
    }
    catName->SetKey(setting->nameLocId);
    storyText->SetKey(setting->storyLocId);
    ability.Show(type);
    backCityImage->sprite = SuperCatSystem::GetCatCityBackground(type);
    return true;
}

void SuperCatCatalogScene::OfferOrShowStatus(SuperCatType type) {
    const SuperCatSystem& cats = *SuperCatSystem::instance;
    if (cats.CatIsBuyable(type) && !cats.CatIsUnlocked(type)) {
        // The type is captured by value, so the purchase is handled for the cat that was offered,
        // whatever is shown by then.
        buyButton->Initialize(type, [this, type] { OnBought(type); });
        statusText->SetKey("");
    } else {
        buyButton->object().SetActive(false);
        statusText->SetKey(type == cats.CurrentCatType() ? "cats.comes_along" : "cats.tap_to_choose");
    }
}

void SuperCatCatalogScene::OnBought(SuperCatType type) {
    Replay(*celebration);
    cardButtons.at(type)->RecheckIsChosen();
    // The redraw waits a frame, so the buy button's callback has returned before the panel sets up
    // or hides that same button. Buying does not make the cat current.
    StartRoutine(InitializeCatPanelAfterOneFrame(type));
}

bool SuperCatCatalogScene::InitializeCatPanel(SuperCatCardObject& card) {
    // Must come first: ChooseCurrentCat() acts on the cat that this call stores.
    const bool isShown = InitializeCatPanel(card.CurrentType());
    if (isShown) {
        ChooseCurrentCat();
    }
    return isShown;
}

Routine SuperCatCatalogScene::InitializeCatPanelAfterOneFrame(SuperCatType type) {
    co_await NextFrame();
    InitializeCatPanel(type);
}

void SuperCatCatalogScene::ChooseCurrentCat() {
    SuperCatSystem& cats = *SuperCatSystem::instance;
    if (cats.CatIsUnlocked(currentInitializedCatType)) {
        // Raised before the choice is stored, and also when the tapped cat is already the current
        // one.
        InteractiveTutorialSystem::GlobalEvents.Raise(GlobalEventType::CatCardPressedOnCatScene);
        cats.ChooseCatAsCurrent(currentInitializedCatType);
        ShowChoice();
    }
}

void SuperCatCatalogScene::ShowSuperCatPanel() {
    SuperCatSystem::instance->ShowSuperCatCardInfoPanel(currentInitializedCatType,
                                                        [scene = Ref<SuperCatCatalogScene>(this)] {
                                                            if (scene) {
                                                                scene->ShowChoice();
                                                            }
                                                        });
}

void SuperCatCatalogScene::ShowChoice() {
    InitializeCatPanel(currentInitializedCatType);
    // The mark leaves one card and appears on another, so all are rechecked rather than the tapped
    // one alone.
    for (const auto& [type, card] : cardButtons) {
        card->RecheckIsChosen();
    }
}

} // namespace purrlark

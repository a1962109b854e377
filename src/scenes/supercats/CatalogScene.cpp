/*
 * Builds the cat catalogue scene and wires a map button to open it. BuildSuperCatCatalogScene
 * makes one SuperCatCatalogScene component, which AddStage and AddDetails fill with the pieces it
 * is to change: portrait, story, name, ability, status and buy button. The cards are not made
 * here; the component gets a prefab and an empty box for them. The way back loads the main map,
 * and OpensSuperCatCatalog is the way in.
 */
#include "data/localization/LocalizedText.h"
#include "engine/scene/Scenes.h"
#include "features/supercats/CatBuyButton.h"
#include "features/supercats/SuperCatCatalogScene.h"
#include "interface/counters/CountUpdater.h"
#include "interface/map/MapPositionHistory.h"
#include "scenes/kit/Panel.h"
#include "scenes/supercats/SuperCatCard.h"
#include "scenes/supercats/SuperCatScreens.h"
#include "scenes/tutorial/Markers.h"
#include "services/economy/CoinsManager.h"
#include "services/sessions/SetScreenName.h"

namespace purrlark {
namespace {

// The label functions return the Text, while the scene keeps the LocalizedText beside it on the
// same object. This steps from one to the other.
LocalizedText* Localized(Text& text) {
    return text.object().Get<LocalizedText>();
}

void AddStage(Object& canvas, SuperCatCatalogScene& scene) {
    scene.backCityImage = AddSlot(canvas, "City", {0, 610}, {1080, 700});
    AddRays(canvas, {-255, 560}, 760, Color{}.WithAlpha(0.6f));

    // The portrait and the bubble share this box, so the scene can act on both through entrance.
    // The city and the rays stay outside it.
    Object& cast = AddBox(canvas, "Cast");
    scene.entrance = cast;
    Image& portrait = AddSlot(cast, "Portrait", {-255, 585}, {494, 532});
    PopIn(portrait.object());
    Bob(portrait.object());
    scene.currentCatImages.emplace_back(portrait);

    Object& bubble = AddPicture(cast, "ui/bubble", {262, 580}, {480, 370}).object();
    // The tail sits just past the left edge, which is at -240, on the side where the portrait
    // stands.
    AddPicture(bubble, "ui/bubble_tail", {-247, -10}).object().SetRotation(-90);
    scene.storyText = Localized(AddLabel(bubble, "", {0, 4}, {420, 310}, TextStyles::Body.Sized(38)));
    PopIn(bubble, 0.1f);
}

void AddDetails(Object& canvas, SuperCatCatalogScene& scene) {
    AddPicture(canvas, "ui/panel", {0, -390}, {1180, 1380});
    scene.catName = Localized(AddRibbon(canvas, "", {0, 262}, 640, Ribbon::Purple));

    Object& well = AddPicture(canvas, "ui/well", {0, 40}, {1000, 270}).object();
    scene.ability = AddAbilityView(well, {{-365, 0}, 220, {100, 0}, {660, 226}});
    AddRoundButton(well, "CatInfo", "icons/info", {466, 120}, Tone::Blue, 100)
        .onClick.Wire(scene, &SuperCatCatalogScene::ShowSuperCatPanel);

    // The status text and the buy button share this spot. The button starts hidden, so the text
    // has it at first.
    constexpr Vec2 Action{0, -190};
    scene.statusText = Localized(AddLabel(canvas, "", Action, {940, 120}, TextStyles::Title.Sized(46)));
    Object& buy = AddPriceButton(canvas, "BuyCat", Action, {680, 146}, "cats.invite").object();
    buy.SetActive(false);
    Pulse(buy);
    scene.buyButton = buy.Add<CatBuyButton>();
    scene.buyButton->inGameContent = buy.FindChild("Price");
}

/// Five in the upper row, and four centred under them.
void BuildCardInItsPlace(Object& card) {
    // Card 0 lands at x = -416 and card 4 at 416; card 5 begins the lower row at -312 and card 8
    // ends it at 312. A tenth would go on to 520 and break the centring, so the layout holds for
    // nine.
    constexpr Vec2 Step{208, 286};
    // The place comes from the order among siblings, so the card must already be in its box, with
    // nothing but cards before it.
    const auto index = static_cast<float>(card.SiblingIndex());
    card.SetLocalPosition(index < 5 ? Vec2{(index - 2) * Step.x, 0} : Vec2{(index - 6.5f) * Step.x, -Step.y});
    BuildCatalogCard(card);
}

void AddTopRow(Object& canvas) {
    constexpr float Y = 882;
    Button& back = AddRoundButton(canvas, "CatalogBack", "icons/back", {-460, Y}, Tone::Orange, 124);
    MarkForTutorial(back.object(), "catSceneBackButton");
    Sends(back, GlobalEventType::BackButtonPressedOnCatScene);
    back.onClick.Wire([] { Scenes::Load("MainMap"); });
    AddCounterPill(canvas, "Wallet", "icons/goldfish", {370, Y}).object().Add<CountUpdater>(CountMode::CoinsCount);
}

} // namespace

void BuildSuperCatCatalogScene() {
    Object& main = Object::Create("Catalog");
    main.Add<CoinsManager>();
    main.Add<SetScreenName>().sendSpecialEventMode = SceneNameForSpecialEvent::SuperCatCatalog;
    auto& scene = main.Add<SuperCatCatalogScene>();

    Object& canvas = Canvas::Create("CatalogCanvas", CanvasOrder::Hud);
    AddStage(canvas, scene);
    AddDetails(canvas, scene);
    scene.cardPrefab = BuildCardInItsPlace;
    scene.placeForCards = AddBox(canvas, "Cards", {0, -422});
    AddLabel(canvas, "cats.more_to_come", {0, -895}, {980, 60}, TextStyles::Note);
    AddTopRow(canvas);

    // Made last, to lie over the rest of the canvas. It starts inactive, and its burst is centred
    // on the portrait's position in AddStage.
    scene.celebration = AddBox(canvas, "Celebration");
    scene.celebration->SetActive(false);
    AddStarBurst(*scene.celebration, {-255, 585});
    AddConfetti(*scene.celebration);
}

void OpensSuperCatCatalog(Button& button) {
    Sends(button, GlobalEventType::CatButtonPressedOnMap);
    button.onClick.Wire([] {
        // The map's position has to be saved before the load, since the map scene is left by it.
        MapPositionHistory::SaveLastMapPosition();
        Scenes::Load(SuperCatCatalogSceneName);
    });
}

} // namespace purrlark

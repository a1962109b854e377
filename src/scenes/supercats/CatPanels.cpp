/*
 * Builds the panels that present a new cat, and the small chooser that steps through the cats.
 * SetUpSuperCats fills the SuperCatSystem with its settings, the prefab for a flying card and two
 * panels on a canvas created with the system's own object. Both panels show their card through
 * AddShiningCard. AddCatChooser stands apart: it turns a well supplied by its caller into a
 * chooser and returns it.
 */
#include "data/localization/LocalizedText.h"
#include "engine/storage/Settings.h"
#include "features/supercats/NewSuperCardPanel.h"
#include "features/supercats/SmallCatChoosePanel.h"
#include "features/supercats/SuperCatCardObject.h"
#include "features/supercats/SuperCatOpenTutorialPanel.h"
#include "features/supercats/SuperCatSystem.h"
#include "scenes/effects/FlyingThings.h"
#include "scenes/kit/Panel.h"
#include "scenes/supercats/SuperCatCard.h"
#include "scenes/supercats/SuperCatScreens.h"
#include "scenes/tutorial/Markers.h"

namespace purrlark {
namespace {

// The order is the depth: rays behind, the card over them, sparkles in front. The rays and
// sparkles belong to the body, so they stay still while the card pops in and bobs.
SuperCatCardObject& AddShiningCard(Object& body, Vec2 position) {
    AddRays(body, position, 760);
    SuperCatCardObject& card = AddSuperCatCard(body, position, 1.25f);
    PopIn(card.object(), 0.15f);
    Bob(card.object(), 7);
    AddSparkles(body, position, {560, 480});
    return card;
}

NewSuperCardPanel& AddNewCardPanel(Object& canvas) {
    const Panel panel =
        AddPanel(canvas, "NewCardPanel",
                 {.heading = "cats.new", .size = {900, 1300}, .ribbon = Ribbon::Purple, .hasCloseButton = false});
    auto& view = panel.root.Add<NewSuperCardPanel>();
    view.heading = panel.heading->object().Get<LocalizedText>();
    view.closeButton = AddCloseButton(panel.body, "CloseNewCardPanel", {424, 624});
    view.superCatCard = AddShiningCard(panel.body, {0, 235});
    Object& well = AddPicture(panel.body, "ui/well", {0, -215}, {780, 310}).object();
    view.ability = AddAbilityView(well, {{-280, 0}, 180, {95, 0}, {540, 266}});

    // The choose button and the story text share this spot and would overlap if both were active,
    // so the view keeps hold of both.
    constexpr Vec2 Foot{0, -495};
    // No press is wired to it here; the view gets the button itself.
    view.chooseButton = AddButton(panel.body, "ChooseNewCat", "cats.choose", Foot, Tone::Green, {560, 156});
    Pulse(view.chooseButton->object());
    view.storyText = AddLabel(panel.body, "", Foot, {760, 190}, TextStyles::Note).object().Get<LocalizedText>();
    // Kept by the view, unlike the confetti of the first cat's panel, which is added and not
    // stored.
    view.celebration = AddConfetti(panel.root);
    return view;
}

SuperCatOpenTutorialPanel& AddFirstCatPanel(Object& canvas) {
    const Panel panel =
        AddPanel(canvas, "FirstCatPanel",
                 {.heading = "cats.new", .size = {900, 1300}, .ribbon = Ribbon::Purple, .hasCloseButton = false});
    auto& view = panel.root.Add<SuperCatOpenTutorialPanel>();
    view.frankTextLocID = "cats.frank_arrives";
    view.williamTextLocID = "cats.william_arrives";
    view.card = AddShiningCard(panel.body, {0, 235});
    view.text = AddLabel(panel.body, "", {0, -215}, {760, 320}).object().Get<LocalizedText>();

    Button& close = AddButton(panel.body, "CloseFirstCatPanel", "cats.welcome", {0, -495});
    Pulse(close.object());
    // One press does two things: it closes the panel and sends the event. The new card panel sends
    // no such event.
    Closes(close, panel.root);
    Sends(close, GlobalEventType::FirstCatPanelClosed);
    AddConfetti(panel.root);
    return view;
}

} // namespace

void SetUpSuperCats(SuperCatSystem& system) {
    system.settings = LoadSettings<SuperCatSettings>("SuperCatSettings");
    // Wraps the ordinary card builder, so a card in flight is built by the same code as a card at
    // rest.
    system.superCatCardObjectPrefab = [](Object& item) { BuildFlyingCard(item, BuildSuperCatCard); };
    Object& canvas = Canvas::Create("SuperCatPanels", CanvasOrder::Hud, &system.object());
    system.newSuperCardPanel = AddNewCardPanel(canvas);
    system.superCatCardTutorial = AddFirstCatPanel(canvas);
}

SmallCatChoosePanel& AddCatChooser(Object& well) {
    // The component sits on the well itself, so the chooser lasts as long as the caller's object,
    // and a well should be given to this function once.
    auto& chooser = well.Add<SmallCatChoosePanel>();
    chooser.cardObject = AddSuperCatCard(well, {-222, 0}, 0.72f);
    PopIn(chooser.cardObject->object());
    chooser.ability = AddAbilityView(well, {{-128, 108}, 100, {130, 0}, {396, 290}});

    Button& previous = AddRoundButton(well, "PreviousCat", "icons/arrow_left", {-398, 0}, Tone::Orange, 104);
    previous.onClick.Wire(chooser, &SmallCatChoosePanel::MoveToPreviousCat);
    // The chooser gets the arrow's object rather than its Button, so it can act on the whole
    // arrow.
    chooser.prevButton = previous.object();
    Button& next = AddRoundButton(well, "NextCat", "icons/arrow_right", {398, 0}, Tone::Orange, 104);
    next.onClick.Wire(chooser, &SmallCatChoosePanel::MoveToNextCat);
    // The tutorial finds the arrow by this name, so the two must change together. The left arrow
    // has no mark.
    MarkForTutorial(next.object(), "nextCatButton");
    chooser.nextButton = next.object();
    return chooser;
}

} // namespace purrlark

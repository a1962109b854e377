/*
 * Builds the notices of the map: arriving at a new city or the end, a level that was refused, the
 * question before quitting, and the small hint bubble. The first two go on the caller's canvas,
 * while the other two create their own in the Notices order. Each method builds its objects and
 * hands them to whoever shows them later, through a return value, MapReferences or a component.
 */
#include "scenes/map/MapNotices.h"

#include "data/localization/LocalizedText.h"
#include "engine/core/Enum.h"
#include "interface/map/CityLayout.h"
#include "interface/map/CitySelecter.h"
#include "interface/map/CloseGamePanel.h"
#include "interface/map/MainMenu.h"
#include "interface/map/MapReferences.h"
#include "interface/map/MiniHintSystem.h"
#include "scenes/kit/Panel.h"
#include "scenes/map/CitySwitcher.h"

namespace purrlark {

Object& AddNextCityPanel(Object& canvas) {
    // The city is read while the panel is built, so its text and picture belong to the city of
    // that moment.
    const City city = CitySelecter::instance->CurrentCity();
    // Anything from Berlin on counts as the end, which also guarantees that the step to the next
    // city below is taken only from an earlier one.
    const bool isTheEnd = city >= City::Berlin;
    const Panel panel =
        AddPanel(canvas, "NextCityPanel",
                 {.heading = isTheEnd ? "map.the_end" : "map.new_city", .size = {900, 1140}, .ribbon = Ribbon::Gold});
    AddConfetti(panel.root);
    AddRays(panel.body, {0, 210}, 640);
    AddLabel(panel.body, isTheEnd ? "map.the_end_text" : "map.new_city_text", {0, -215}, {760, 190});

    Button& onward = AddButton(panel.body, "TravelOn", isTheEnd ? "map.hooray" : "map.travel", {0, -420});
    Pulse(onward.object());
    if (isTheEnd) {
        AddMascot(panel.body, "victory", {0, -60}, 0.92f);
        // At the end there is nowhere to travel, so the button merely closes the panel.
        Closes(onward, panel.root);
    } else {
        const auto next = static_cast<City>(ToIndex(city) + 1);
        PopIn(AddIcon(panel.body, CityThumbnail(next), {0, 220}, 400).object(), 0.25f);
        AddLabel(panel.body, CityNameKey(next), {0, -50}, {760, 110}, TextStyles::Score);
        onward.onClick.Wire(MainMenu::LoadNextCity);
    }
    AddSparkles(panel.body, {0, 210}, {620, 440});
    return panel.root;
}

void AddRefusedLevelPanel(Object& canvas, MapReferences& references) {
    const Panel panel = AddPanel(canvas, "RefusedLevelPanel",
                                 {.heading = "map.level_refused", .size = {880, 960}, .ribbon = Ribbon::Blue});
    AddMascot(panel.body, "thinking", {0, -30}, 0.7f);
    Text& text = AddLabel(panel.body, "map.level_refused_text", {0, -170}, {740, 220});
    Closes(AddButton(panel.body, "Understood", "map.level_refused_ok", {0, -360}, Tone::Green, SmallButtonSize),
           panel.root);
    // The text is passed on along with the panel, so that its wording can be replaced when a level
    // is refused.
    references.refusedLevelPanel = panel.root;
    references.refusedLevelText = text;
}

Object& AddQuitPanel() {
    Object& canvas = Canvas::Create("QuitPrompt", CanvasOrder::Notices);
    const Panel panel =
        AddPanel(canvas, "QuitPanel",
                 {.heading = "map.quit", .size = {880, 1000}, .ribbon = Ribbon::Blue, .hasCloseButton = false});
    // The panel gives up its own sorting and is drawn in the order of its canvas.
    panel.root.Get<RenderGroup>()->overridesSorting = false;
    AddMascot(panel.body, "goodbye", {0, -20}, 0.75f);
    AddLabel(panel.body, "map.quit_question", {0, -160}, {740, 220});
    AddButton(panel.body, "ConfirmQuit", "map.leave", {-185, -360}, Tone::Orange, SmallButtonSize)
        .onClick.Wire(CloseGamePanel::CloseApplication);
    Closes(AddButton(panel.body, "Stay", "map.stay", {185, -360}, Tone::Green, SmallButtonSize), panel.root);
    // The component sits on the canvas and not on the panel, so it stays active while the panel is
    // closed.
    canvas.Add<CloseGamePanel>().panel = panel.root;
    return panel.root;
}

void AddMiniHints() {
    Object& canvas = Canvas::Create("MiniHintSystem", CanvasOrder::Notices);
    // The canvas outlives the scene, so a single call serves the scenes that follow. Each further
    // call would add another one.
    canvas.Persist();
    Object& bubble = AddPicture(canvas, "ui/hint_bubble", {}, {620, 200}).object();
    // The bubble stays hidden until MiniHintSystem, which gets its object, rectangle and text
    // below, has something to say.
    bubble.SetActive(false);
    PopIn(bubble);

    auto& hints = canvas.Add<MiniHintSystem>();
    hints.miniHintObj = bubble;
    hints.miniHintRect = UiRect::Of(bubble);
    // The text starts empty, and its LocalizedText is what the hint system is given to fill it.
    hints.hintText =
        AddText(bubble, "HintText", "", {0, 4}, {540, 140}, TextStyles::Body.Sized(40)).object().Add<LocalizedText>();
}

} // namespace purrlark

/*
 * Builds the picture tips that are opened from the pause panel. One panel lists a card for each
 * tip the player has reached, and a second shows the page of the chosen card. The lists of cards
 * and of page templates grow together, so one index serves both. Everything is built on the first
 * click and found again by name on later ones, so the list and its tags reflect the level at that
 * first click.
 */
#include "scenes/tutorial/TutorialScreens.h"

#include "data/progress/SerializeManager.h"
#include "engine/animation/Animator.h"
#include "engine/storage/Settings.h"
#include "engine/ui/ScrollView.h"
#include "features/tutor/InitTutorial.h"
#include "features/tutor/Tutorial.h"
#include "interface/help/HelpPanelSettings.h"
#include "scenes/kit/Panel.h"
#include "scenes/panels/Help.h"

namespace purrlark {
namespace {

constexpr Vec2 ListSize{880, 1240};
constexpr float CardGap = 16;

InitTutorial& AddPromptPanel(Object& parent) {
    const Panel panel = AddPanel(parent, "PromptPanel",
                                 {.heading = "tutorial.tips",
                                  .size = {1000, 1080},
                                  .ribbon = Ribbon::Green,
                                  .hasCloseButton = false,
                                  .hasPeekingCat = true});
    auto& prompt = panel.root.Add<InitTutorial>();
    prompt.placeForPrompt = AddBox(panel.body, "Page", {0, 70});
    Button& ok = AddButton(panel.body, "PromptOk", "tutorial.ok", {0, -390});
    // The panel is closed before InitializeBar is called, as the wires are made in that order.
    Closes(ok, panel.root);
    ok.onClick.Wire(prompt, &InitTutorial::InitializeBar);
    return prompt;
}

Button& AddCard(Object& list, Tutorial& tutorial, const HelpPanelButtonElement& entry) {
    // Static, so all cards share one set of clips. Pulse swells twice, at 0.54 and 0.9 seconds,
    // and does not loop.
    static const AnimatorController clips{
        Clip("Idle"), Clip("Pulse", 1.2f).Scale({{0.3f, 1}, {0.45f, 1.04f}, {0.6f, 1}, {0.75f, 1.04f}, {1, 1}})};
    // The number is the count before this card is added, so the first is Prompt_0 and the name
    // agrees with the index in BuildTips.
    const std::string name = fmt::format("Prompt_{}", tutorial.tutorialPrompts.size());
    // The height leaves out the list's gap, so card and gap together make exactly PromptSpacing.
    // Change the gap in one place only, through CardGap.
    Button& button = AddPictureButton(list, name, "ui/card", {}, {820, Tutorial::PromptSpacing - CardGap});
    Object& card = button.object();
    // Real time, so that the pulse still runs when the game's own time is stopped by a pause.
    card.Add<Animator>(clips, Animator::Timing::Real);
    tutorial.tutorialPrompts.emplace_back(card);

    AddIcon(card, "ui/glow", {-265, 8}, 340).color = Palette::Gold.WithAlpha(0.6f);
    AddIcon(card, entry.sprite.Name(), {-265, 8}, 170);
    AddLabel(card, entry.name, {115, 112}, {500, 72}, TextStyles::Title.Sized(48));
    AddLabel(card, entry.tutorialPrefab.textKey, {115, -36}, {500, 210}, TextStyles::Note.Sized(34));
    // Only tips of the level being played are tagged as new, not all that were reached lately.
    if (entry.needOpenedLevelIndex == SerializeManager::levelIndex()) {
        Object& tag = AddIcon(card, "ui/tag", {-335, 122}, 140).object();
        tag.SetRotation(14);
        AddLabel(tag, "tutorial.new", {}, {104, 50}, TextStyles::Label.Sized(34));
        tutorial.tutorialIndicators.emplace_back(tag);
    }
    return button;
}

/// Lists what the player has met so far, and opens at what this level brings.
void BuildTips(Object& holder, Object& pausePanel) {
    const Panel panel =
        AddPanel(holder, "TipsPanel", {.heading = "tutorial.tips", .size = {1000, 1460}, .ribbon = Ribbon::Green});
    auto& tutorial = panel.root.Add<Tutorial>();
    // The page's panel is a neighbour of the tips panel, not its child, so it can stay open when a
    // card closes the list.
    tutorial.initTutorial = AddPromptPanel(holder);
    panel.closeButton->onClick.Wire(tutorial, &Tutorial::ResetIndicators);

    Object& list = AddScrollList(panel.body, "Prompts", {0, -40}, ListSize, CardGap).content->object();
    // Top takes over the list's place, so the list's own position then counts from zero.
    Object& top = list.Parent()->AddChild("Top", list.LocalPosition());
    list.SetParent(&top, true);
    tutorial.tutorialContent = list;

    // A replay of level 5 with level 12 already opened still lists the tips up to 12. A level
    // beyond the last opened one counts as well.
    const int reached = std::max(SerializeManager::GetLastOpenedIndex(), SerializeManager::levelIndex());
    for (const auto& entry : LoadSettings<HelpPanelSettings>("HelpPanelSettings").elements) {
        if (entry.needOpenedLevelIndex > reached) {
            continue;
        }
        // Counts only listed cards, since skipped entries take no number. If the first entry is
        // skipped, the second gets index 0.
        const int index = static_cast<int>(tutorial.tutorialPrompts.size());
        // The entry is copied because the loaded settings are gone after the loop, while the page
        // is built on demand.
        tutorial.initTutorial->prompts.emplace_back([entry](Object& page) { BuildHelpPage(page, entry); });
        Button& card = AddCard(list, tutorial, entry);
        Closes(card, panel.root);
        Closes(card, pausePanel);
        // Wired after both Closes, so the list and the pause panel are dealt with before the page
        // is set up.
        card.onClick.Wire([&tutorial, index] { tutorial.Initialize(index); });
        // Below zero means that no card is chosen yet, so the first tip of this level wins when it
        // brings several.
        if (entry.needOpenedLevelIndex == SerializeManager::levelIndex() && tutorial.tutorialIndex < 0) {
            tutorial.tutorialIndex = index;
        }
    }
}

} // namespace

void OpensPictureTutorials(Button& button, Object& pausePanel) {
    button.onClick.Wire([&pausePanel] {
        Object& canvas = *pausePanel.Parent();
        if (canvas.FindChild("TipsPanel") == nullptr) {
            Object::Instantiate([&](Object& holder) { BuildTips(holder, pausePanel); }, "PictureTutorials", &canvas);
        }
        auto& tutorial = *canvas.FindChild("TipsPanel")->Get<Tutorial>();
        OpenPanel(tutorial.object());
        // The scroll bar is reset before the move; the other way round, the reset could undo it.
        tutorial.ResetScrollBarValue();
        tutorial.MoveToPrompt();
    });
}

} // namespace purrlark

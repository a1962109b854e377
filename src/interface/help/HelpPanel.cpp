/*
 * Builds a list entry for each element in the settings and then shows the first one's page. A
 * click on an entry leads to ShowTutorial() as well, which swaps the page and moves the highlight.
 */
#include "interface/help/HelpPanel.h"

#include "data/progress/SerializeManager.h"
#include "engine/core/Enum.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "interface/help/HelpPanelButton.h"

namespace purrlark {

void HelpPanel::Start() {
    const int openedLevelIndex = SerializeManager::GetLastOpenedIndex();
    for (const HelpPanelButtonElement& element : settings.elements) {
        Object& entry =
            Object::Instantiate(buttonPrefab, fmt::format("Help{}", EnumName(element.type)), placeForButtons);
        const Ref<HelpPanelButton> button = buttons.emplace_back(entry.Get<HelpPanelButton>());
        button->Initialize(element, openedLevelIndex);
        button->thisButton->onClick.Add(this, [this, button] { ShowTutorial(*button); });
    }
    if (!buttons.empty()) {
        ShowTutorial(*buttons.front());
    }
}

void HelpPanel::ShowTutorial(const HelpPanelButton& button) {
    const HelpPanelButtonElement* element = settings.GetElementForTutorial(button.tutorialType);
    // The exchange stores the new type while comparing it with the old, so choosing the page
    // already shown rebuilds nothing. The null test comes first, so a type without an element
    // leaves the current one as it was.
    if (element == nullptr || std::exchange(currenTutorialType, button.tutorialType) == button.tutorialType) {
        return;
    }
    if (!placeForTutorial->Children().empty()) {
        // The front child is taken to be the previous page, so it has to go before the new one is
        // added.
        placeForTutorial->Children().front()->DestroyNow();
    }
    Object::Instantiate([&](Object& page) { buildTutorial(page, *element); }, element->name, placeForTutorial);
    for (const HelpPanelButton* each : buttons) {
        each->highlight->SetEnabled(each == &button);
    }
}

} // namespace purrlark

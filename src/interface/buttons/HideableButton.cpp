/*
 * Greys a button with its child images and texts, and later gives them their old colours back.
 * FindChidrenColorElements collects the children once; Disinteract saves their colours and darkens
 * them, and Interact restores them. The saved colours match the children by index, so the child
 * lists must not change while the button is grey.
 */
#include "interface/buttons/HideableButton.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace purrlark {
namespace {

// Darkens each graphic and returns the earlier colours in the same order. A red of 0.8 becomes
// 0.4, and 0.8 is what is kept.
template <class Graphic>
std::vector<Color> Grey(const std::vector<Ref<Graphic>>& graphics) {
    std::vector<Color> oldColors;
    for (const auto& graphic : graphics) {
        oldColors.push_back(std::exchange(graphic->color, HideableButton::GrayColor(graphic->color)));
    }
    return oldColors;
}

template <class Graphic>
void Restore(const std::vector<Ref<Graphic>>& graphics, const std::vector<Color>& oldColors) {
    // Runs over the saved colours, not the graphics, so nothing changes when none were saved.
    for (std::size_t index = 0; index < oldColors.size(); ++index) {
        graphics[index]->color = oldColors[index];
    }
}

} // namespace

void HideableButton::FindChidrenColorElements() {
    // A found button marks the search as done. Searching again would list every image twice.
    if (selfButton) {
        return;
    }
    selfButton = object().Get<Button>();
    for (Image* image : object().GetAllInChildren<Image>(true)) {
        if (image->object().tag != "IgnoringHide") {
            childImages.emplace_back(image);
        }
    }
    const auto texts = object().GetAllInChildren<Text>(true);
    childTexts.assign(texts.begin(), texts.end());
}

Button* HideableButton::GetButtonComponent() {
    FindChidrenColorElements();
    return selfButton;
}

void HideableButton::Disinteract() {
    FindChidrenColorElements();
    // Normally a button that is already not clickable is left alone. With ignoreInteractableButton
    // it is still greyed, but once only.
    if (selfButton->interactable || (ignoreInteractableButton && !disinteracted)) {
        // Other code may have made a grey button clickable again. Saving now would keep the grey
        // as the original: 0.8 would be stored as 0.4 and darkened to 0.2.
        if (!disinteracted) {
            oldImageColors = Grey(childImages);
            oldTextColors = Grey(childTexts);
        }
        SetGrey(true);
    }
}

void HideableButton::Interact() {
    FindChidrenColorElements();
    if (!selfButton->interactable || (ignoreInteractableButton && disinteracted)) {
        // Taking the saved colours out empties the lists, so a second call cannot put old colours
        // over newer ones.
        Restore(childImages, std::exchange(oldImageColors, {}));
        Restore(childTexts, std::exchange(oldTextColors, {}));
        SetGrey(false);
    }
}

void HideableButton::SetInteractive(bool value) {
    value ? Interact() : Disinteract();
}

void HideableButton::SetGrey(bool isGrey) {
    disinteracted = isGrey;
    selfButton->interactable = !isGrey;
    for (const auto& text : childTexts) {
        text->showsOutline = !isGrey;
    }
    if (blockedButton) {
        blockedButton->object().SetActive(isGrey);
    }
}

} // namespace purrlark

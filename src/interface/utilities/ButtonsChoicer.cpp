/*
 * Records each button's picture and scale while waking, in lists that run parallel to the buttons,
 * and restyles the whole group from them at each choice.
 */
#include "interface/utilities/ButtonsChoicer.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace purrlark {

void ButtonsChoicer::Wake() {
    for (int index = 0; index < std::ssize(buttons); ++index) {
        const Object& button = buttons[index]->object();
        const auto images = button.GetAllInChildren<Image>();
        const auto picture =
            std::ranges::find(images, buttonImageObjectName, [](Image* image) { return image->object().name; });
        // A button without such an image still gets a null entry, which keeps the indices aligned.
        buttonImages.emplace_back(picture != images.end() ? *picture : nullptr);
        buttonStandartSizes.push_back(button.Scale());
        buttons[index]->onClick.Add(this, [this, index] { ChooseButton(index); });
    }
}

void ButtonsChoicer::ChooseButton(int index) {
    // The count comes from the pictures, so an index outside the group leaves every button
    // unchosen.
    for (int each = 0; each < std::ssize(buttonImages); ++each) {
        buttons[each]->object().SetScale(buttonStandartSizes[each] * (each == index ? chosenSizeMultipler : 1));
        if (buttonImages[each]) {
            buttonImages[each]->color = each == index ? buttonStandartColor : notChosenColor;
        }
    }
}

} // namespace purrlark

#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace purrlark {

class Button;
class Image;

/// A group of buttons of which the one last clicked stands out.
class ButtonsChoicer : public Component {
public:
    std::vector<Ref<Button>> buttons;
    Color notChosenColor;
    Color buttonStandartColor;
    float chosenSizeMultipler = 1;
    /// The image in each button that takes the colour.
    std::string buttonImageObjectName = "Sprite";

    /// Does nothing before it has woken.
    void ChooseButton(int index);

private:
    void Wake() override;

    std::vector<Ref<Image>> buttonImages;
    std::vector<Vec2> buttonStandartSizes;
};

} // namespace purrlark

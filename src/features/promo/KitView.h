#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace purrlark {

class Button;
class Image;
class SuperCatCardObject;

/// Pictures a kit of rewards. A kit that begins with a super cat's card also shows that card.
class KitView : public Component {
public:
    /// By PromoExtensions::GetExampleImageIndex().
    std::vector<Sprite> imageExamples;
    Ref<Image> example;
    Ref<SuperCatCardObject> superCatCardObject;

    /// A button's view has none of the rest.
    Ref<Button> catInfoButton;
    Ref<Image> catInfoButtonSprite;
    /// Has an ImageCountElement.
    Template ImageCountElementPrefab;
    Ref<Object> placeForImageCountElements;
    int maxImageCountElementsCount = 4;

    void ChooseImageExample(std::string_view shortContentString);
    /// The picture and the list of rewards, in place of whatever it showed before.
    void Show(std::string_view shortContentString);
};

} // namespace purrlark

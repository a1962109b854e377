#pragma once

#include "engine/scene/Singleton.h"

namespace purrlark {

class HideableButton;
class Image;

/// The map's way to the super cats, which wears the face of the chosen one.
class MapCatButton : public Singleton<MapCatButton> {
public:
    Ref<Image> catImage;
    Ref<HideableButton> hideableButton;

    /// Call it when another cat has been chosen.
    void SetCurrentCatView();

private:
    void Wake() override;
};

} // namespace purrlark

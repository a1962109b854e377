#pragma once

#include <vector>

#include "data/settings/LevelMechanicsShowingSettings.h"
#include "engine/scene/Object.h"

namespace purrlark {

class Image;

class MechanicImage : public Component {
public:
    Ref<Image> thisImage;

    void Initialize(Sprite sprite);
    void Deactivate() { object().SetActive(false); }
};

/// Shows the mechanics that a level uses, as many as it has pictures for.
class MechanicsImagesPanel : public Component {
public:
    LevelMechanicsShowingSettings settings;
    std::vector<Ref<MechanicImage>> imageObjects;

    /// Takes the bits of LevelMechanicType.
    void Initialize(int usingMechanics);
};

} // namespace purrlark

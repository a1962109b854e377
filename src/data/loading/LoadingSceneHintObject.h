#pragma once

#include "data/loading/LoadingSceneHintsSettings.h"

namespace purrlark {

/// Shows one hint on a loading scene, in the LocalizedText of its own object. With none to show it leaves that alone.
class LoadingSceneHintObject : public Component {
public:
    LoadingSceneHintsSettings settings;
    Ref<Object> placeForImage;

private:
    void Start() override;

    const LoadingSceneHint* ChooseHint() const;
};

} // namespace purrlark

#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace purrlark {

class Image;
class Text;

/// Says who is signed in, each time it is shown.
class AuthStatusPanel : public Component {
public:
    Ref<Image> authProviderImage;
    Ref<Text> authStatusText;
    std::string authWithLocID;
    /// Shown in place of the provider's name when a local profile stands in for it.
    std::string localProfileLocID;
    /// Google's, then Facebook's.
    std::vector<Sprite> providerSprites;

    void CopyText();

private:
    void OnEnable() override;
};

} // namespace purrlark

#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

class Platform;

/// Times one showing of the built-in video and tells the video service how it ended. It sits on the cartoon's panel:
/// closing that before the end, by whatever means, is a skip.
class CartoonPlayer : public Component {
public:
    /// In real time, which stands still while the game is minimised.
    static constexpr float Length = 10;

    void Skip();

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine Play();

    Ref<Platform> platform;
};

} // namespace purrlark

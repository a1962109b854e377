#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "services/analytics/AnalyticsEventType.h"

namespace purrlark {

class Image;

/// An on/off switch that is kept in a preference. Its child image "Sprite" shows the state.
class FlagButton : public Component {
public:
    Sprite SpriteOn;
    Sprite SpriteOff;
    bool writeInPrefs = true;
    bool readFromPrefs = true;
    /// "SoundOn", "MusicOn" and "IsAutoSynchActive" also switch what they name, at once.
    std::string PrefsName;
    bool defaultValue = true;
    /// Sent when the player flips it.
    AnalyticsEventType eventType = AnalyticsEventType::None;

    void ChangeState();
    /// With the flag, the state is also stored.
    void SetStateSprite(bool rewrite);

private:
    void Wake() override;

    void Store() const;
    void Apply() const;

    bool isOn = true;
    Ref<Image> spriteRenderer;
};

} // namespace purrlark

#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Singleton.h"

namespace purrlark {

class LocalizedText;
class UiRect;

/// One bubble at a time, which says a few words by a control and goes away again. Persistent.
class MiniHintSystem : public Singleton<MiniHintSystem> {
public:
    /// The bubble's body, on or below `miniHintObj`.
    Ref<UiRect> miniHintRect;
    /// Directly under a canvas, and inactive at first.
    Ref<Object> miniHintObj;
    Ref<LocalizedText> hintText;
    /// The distance kept from the edges of the screen.
    float paddingValue = 24;
    float secondsShown = 2.2f;

    /// Ignored while a bubble shows.
    void ShowMiniHint(const Object& obj, std::string_view locId);

private:
    void Wake() override;

    void KeepOnScreen();
    Routine HideLater();

    RoutineHandle hiding;
};

/// Shows a hint at its own object.
class MiniHintCaller : public Component {
public:
    explicit MiniHintCaller(std::string textKey = {}) : locID(std::move(textKey)) {}

    std::string locID;

    void ShowHintOnMe() { MiniHintSystem::instance->ShowMiniHint(object(), locID); }
};

} // namespace purrlark

#pragma once

#include <string>

#include "engine/ui/Button.h"

namespace purrlark {

class Text;
struct Typing;

/// One line of typing. A click gives it the keyboard, until Enter or a touch elsewhere.
class InputField : public Button {
public:
    InputField() { squashes = false; }

    Ref<Text> label;
    /// Optional: shown while it is empty and not being typed in.
    Ref<Text> placeholder;
    std::size_t characterLimit = 64;
    bool digitsOnly = false;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& Value() const { return value; }
    /// Raises nothing.
    void SetValue(std::string newValue);

private:
    void OnEnable() override;
    void OnTap() override;

    Routine Edit();
    void Apply(const Typing& typing);
    void Show();

    std::string value;
    bool isEditing = false;
    RoutineHandle editing;
};

} // namespace purrlark

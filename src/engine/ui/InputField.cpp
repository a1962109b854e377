/*
 * Edits a line of text in a routine that a tap starts and that runs while the field stays
 * selected. Each frame it applies what was typed and redraws the label; Enter or losing the
 * selection ends it and raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/Utf8.h"

namespace purrlark {

void InputField::SetValue(std::string newValue) {
    value = std::move(newValue);
    Show();
}

void InputField::OnEnable() {
    isEditing = false;
    Show();
}

void InputField::OnTap() {
    // Stops the earlier routine first, so that two never apply the same typing.
    editing.Stop();
    editing = StartRoutine(Edit());
    Button::OnTap();
}

Routine InputField::Edit() {
    for (isEditing = true; isEditing && TouchRouter::Selected() == this;) {
        Show();
        co_await NextFrame();
        for (const Typing& typing : Input::Typed()) {
            Apply(typing);
        }
    }
    isEditing = false;
    Show();
    onEndEdit.Raise(value);
}

void InputField::Apply(const Typing& typing) {
    const std::string before = value;
    if (typing.key == EditKey::Enter) {
        isEditing = false;
    } else if (typing.key == EditKey::Backspace) {
        PopUtf8(value);
    }
    // Bytes are compared unsigned, so those of multi-byte characters pass as text while control
    // bytes are dropped.
    std::ranges::copy_if(typing.text, std::back_inserter(value),
                         [this](unsigned char byte) { return digitsOnly ? byte >= '0' && byte <= '9' : byte >= ' '; });
    for (auto length = DecodeUtf8(value).size(); length > characterLimit; --length) {
        PopUtf8(value);
    }
    // A character refused by the filter or the limit leaves the value equal, and nothing is
    // raised.
    if (value != before) {
        onValueChanged.Raise(value);
    }
}

void InputField::Show() {
    constexpr int BlinkTicks = 30;
    if (label) {
        // The cursor shows for frames 0 to 29, hides for 30 to 59, and so on.
        label->text = value + (isEditing && Time::Frame() / BlinkTicks % 2 == 0 ? "|" : "");
    }
    if (placeholder) {
        placeholder->SetEnabled(value.empty() && !isEditing);
    }
}

} // namespace purrlark

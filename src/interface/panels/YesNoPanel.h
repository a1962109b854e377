#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace purrlark {

class Button;

/// Asks a question, and closes after either answer.
class YesNoPanel : public Component {
public:
    UiEvent<> onYes;
    UiEvent<> onNo;
    Ref<Button> yesButton;
    Ref<Button> noButton;

    /// Opens it, and forgets the listeners of the last question: add this one's afterwards.
    void Initialize();
    void AddYesListener(std::function<void()> action) { onYes.Add(this, std::move(action)); }
    void AddNoListener(std::function<void()> action) { onNo.Add(this, std::move(action)); }

private:
    void Bind(Button& button, UiEvent<>& answer);
};

} // namespace purrlark

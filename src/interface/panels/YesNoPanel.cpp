/*
 * Opens the question and passes each button's click on to its answer event, which also closes the
 * panel.
 */
#include "interface/panels/YesNoPanel.h"

#include "engine/ui/Button.h"
#include "interface/panels/PanelControler.h"

namespace purrlark {

void YesNoPanel::Initialize() {
    OpenPanel(object());
    Bind(*yesButton, onYes);
    Bind(*noButton, onNo);
}

void YesNoPanel::Bind(Button& button, UiEvent<>& answer) {
    button.onClick.Clear();
    button.onClick.Add(this, [&answer] { answer.Raise(); });
    // Clearing comes first, or it would drop the closing listener too.
    answer.Clear();
    answer.Add(this, [this] { ClosePanel(object()); });
}

} // namespace purrlark

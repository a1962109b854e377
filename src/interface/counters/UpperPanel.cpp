/*
 * Counts the users of a shared bar and acts only on the first Show and the last Hide. In between,
 * the bar is drawn above all panels and takes no touches.
 */
#include "interface/counters/UpperPanel.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/ui/TouchTarget.h"
#include "interface/panels/PanelControler.h"

namespace purrlark {

void UpperPanel::Show() {
    if (users++ > 0) {
        return;
    }
    SetAbovePanels(true);
    if (!staysOnScreen) {
        // Calls back a bar that is still leaving.
        object().SetActive(false);
        object().SetActive(true);
    }
}

void UpperPanel::Hide() {
    // A Hide without a Show is ignored, so the count cannot go negative. With two users, the first
    // Hide leaves one and the bar stays.
    if (users == 0 || --users > 0) {
        return;
    }
    SetAbovePanels(false);
    if (!staysOnScreen && object().IsActive()) {
        StartRoutine(Leave());
    }
}

void UpperPanel::SetAbovePanels(bool isAbove) {
    auto& order = object().Get<RenderGroup>()->order;
    if (isAbove) {
        // Saved before it is overwritten. Raising twice in a row would save OrderAboveAll as the
        // bar's own order, which the count in Show prevents.
        ownOrder = order.value_or(0);
    }
    order = isAbove ? PanelControler::OrderAboveAll : ownOrder;
    object().Get<TouchGroup>()->interactable = !isAbove;
}

Routine UpperPanel::Leave() {
    object().Get<Animator>()->SetTrigger("Hide");
    co_await Seconds(hideLength);
    object().SetActive(false);
}

void UpperPanelUser::OnDisable() {
    if (upperPanel) {
        upperPanel->Hide();
    }
}

} // namespace purrlark

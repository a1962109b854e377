/*
 * Keeps the panels in opening order, with the newest at the back. Hidden ones stay in the stack,
 * which is how closing an exclusive panel finds the one to reopen.
 */
#include "interface/panels/PanelSystem.h"

#include "interface/panels/PanelControler.h"

namespace purrlark {

PanelControler* PanelSystem::Top() {
    std::erase_if(panelsStack, [](const auto& panel) { return !panel; });
    return panelsStack.empty() ? nullptr : panelsStack.back().Get();
}

void PanelSystem::RegisterOpeningPanel(PanelControler& panelControler, bool exclusiveMode) {
    // The top is read before the newcomer is added, or an exclusive panel would hide itself.
    if (PanelControler* top = Top(); exclusiveMode && top != nullptr && top->object().IsActive()) {
        top->DisappearAndDisableExclusiveHide();
    }
    panelsStack.emplace_back(panelControler);
}

void PanelSystem::RegisterClosingLastPanel(PanelControler& panelControler, bool exclusiveMode) {
    // Must be read before the erase. With A, B and C stacked, closing B leaves C on top and does
    // not open A.
    const bool wasOnTop = Top() == &panelControler;
    std::erase(panelsStack, &panelControler);
    if (PanelControler* below = Top(); wasOnTop && exclusiveMode && below != nullptr) {
        below->Open();
    }
}

void PanelSystem::OpenPreviousPanel() {
    if (PanelControler* top = Top()) {
        panelsStack.pop_back();
        top->Open();
    }
}

} // namespace purrlark

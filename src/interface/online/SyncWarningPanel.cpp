/*
 * Shows the text that fits the risk, and binds the yes button to the SyncPanel call that goes
 * ahead despite it.
 */
#include "interface/online/SyncWarningPanel.h"

#include "engine/ui/Button.h"
#include "interface/online/SyncPanel.h"
#include "interface/panels/PanelControler.h"

namespace purrlark {

void SyncWarningPanel::ShowWarning(SyncWarningType type) {
    // DamagedSaving counts as a save, so its yes leads to TryToSaveIgnoringDanger.
    const bool isSaving = type != SyncWarningType::DangerousLoading;
    warningSaveText->SetActive(type == SyncWarningType::DangerousSaving);
    warningLoadText->SetActive(type == SyncWarningType::DangerousLoading);
    warningDamagedText->SetActive(type == SyncWarningType::DamagedSaving);
    OpenPanel(object());

    // Without this, a yes would also start the operation of an earlier warning.
    yesButton->onClick.Clear();
    yesButton->onClick.Add(syncPanel.Get(),
                           isSaving ? &SyncPanel::TryToSaveIgnoringDanger : &SyncPanel::TryToLoadIgnoringDanger);
    yesButton->onClick.Add(this, &SyncWarningPanel::DisablePanel);
}

void SyncWarningPanel::DisablePanel() {
    ClosePanel(object());
}

} // namespace purrlark

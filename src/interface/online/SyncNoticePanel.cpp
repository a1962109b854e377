/*
 * Opens the panel with one of six messages on it, picked by how a cloud operation ended. ShowError
 * and ShowSuccess choose the text, and Show hides the other five.
 */
#include "interface/online/SyncNoticePanel.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "interface/panels/PanelControler.h"

namespace purrlark {

void SyncNoticePanel::ShowError(SyncErrorType type) {
    switch (type) {
    case SyncErrorType::NoConnection: return Show(errorText);
    case SyncErrorType::NoSave: return Show(errorNoSaveText);
    case SyncErrorType::NoAuthorization: return Show(errorNoAuthorizationText);
    case SyncErrorType::Damaged: return Show(errorDamagedText);
    }
}

void SyncNoticePanel::ShowSuccess(SyncSuccessType type) {
    const bool hasLoaded = type == SyncSuccessType::SuccessLoading;
    Show(hasLoaded ? successLoadText : successSaveText);
    // Cleared on each success, so that a save told after a load does not load the map as well.
    okButton->onClick.Clear();
    if (hasLoaded) {
        okButton->onClick.Add(this, &SyncNoticePanel::LoadMainMap);
    }
}

void SyncNoticePanel::LoadMainMap() {
    Scenes::Load("MainMap");
}

void SyncNoticePanel::Show(const Object* message) {
    // Matched by address: a text left out of this list would stay as it was.
    for (Object* text :
         {errorText, successSaveText, successLoadText, errorNoSaveText, errorNoAuthorizationText, errorDamagedText}) {
        text->SetActive(text == message);
    }
    OpenPanel(object());
}

} // namespace purrlark

#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

class Button;

/// Damaged: the cloud answered with a save that cannot be read, and nothing here was changed.
enum class SyncErrorType { NoConnection, NoSave, NoAuthorization, Damaged };
enum class SyncSuccessType { SuccessSaving, SuccessLoading };

/// Tells how a save or load has ended, by showing one of its messages.
class SyncNoticePanel : public Component {
public:
    Ref<Object> errorText;
    Ref<Object> successSaveText;
    Ref<Object> successLoadText;
    Ref<Object> errorNoSaveText;
    Ref<Object> errorNoAuthorizationText;
    Ref<Object> errorDamagedText;
    /// After a load it also loads the map anew, so it must be the only way to close the panel.
    Ref<Button> okButton;

    void ShowError(SyncErrorType type);
    void ShowSuccess(SyncSuccessType type);
    void LoadMainMap();

private:
    void Show(const Object* message);
};

} // namespace purrlark

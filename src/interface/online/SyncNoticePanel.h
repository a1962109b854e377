#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

class Button;

enum class SyncErrorType { NoConnection, NoSave, NoAuthorization };
enum class SyncSuccessType { SuccessSaving, SuccessLoading };

/// Tells how a save or load has ended, by showing one of its five messages.
class SyncNoticePanel : public Component {
public:
    Ref<Object> errorText;
    Ref<Object> successSaveText;
    Ref<Object> successLoadText;
    Ref<Object> errorNoSaveText;
    Ref<Object> errorNoAuthorizationText;
    /// After a load it also loads the map anew, so it must be the only way to close the panel.
    Ref<Button> okButton;

    void ShowError(SyncErrorType type);
    void ShowSuccess(SyncSuccessType type);
    void LoadMainMap();

private:
    void Show(const Object* message);
};

} // namespace purrlark

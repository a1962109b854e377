#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

class Button;
class SyncPanel;

/// DamagedSaving: the save in the cloud cannot be read, and a save would replace it.
enum class SyncWarningType { DangerousSaving, DangerousLoading, DamagedSaving };

/// Asks before newer progress, or a damaged save, is overwritten. A yes starts the operation over, so everything is
/// checked anew.
class SyncWarningPanel : public Component {
public:
    Ref<Object> warningSaveText;
    Ref<Object> warningLoadText;
    Ref<Object> warningDamagedText;
    Ref<SyncPanel> syncPanel;
    Ref<Button> yesButton;

    void ShowWarning(SyncWarningType type);
    void DisablePanel();
};

} // namespace purrlark

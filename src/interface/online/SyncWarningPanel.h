#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

class Button;
class SyncPanel;

enum class SyncWarningType { DangerousSaving, DangerousLoading };

/// Asks before newer progress is overwritten. A yes starts the operation over, so everything is checked anew.
class SyncWarningPanel : public Component {
public:
    Ref<Object> warningSaveText;
    Ref<Object> warningLoadText;
    Ref<SyncPanel> syncPanel;
    Ref<Button> yesButton;

    void ShowWarning(SyncWarningType type);
    void DisablePanel();
};

} // namespace purrlark

#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace purrlark {

/// Opens and closes the panel that its object is. The panel that opened last is drawn over the others.
class PanelControler : public Component {
public:
    /// The sorting order of the lowest panel; each one above it has the next.
    static constexpr int FirstOrder = 400;
    static constexpr int OrderAboveAll = 500;
    /// In real time, like all that panels do.
    static constexpr float DisappearSeconds = 0.42f;

    bool autoDisappear = false;
    float autoDisappearDelay = 1;
    /// Hides the panel below while it is open, and makes no sound.
    bool exclusiveMode = false;
    bool ignorePanelSystem = false;
    bool muteSound = false;

    /// Raised as it starts to close, unless it is only being hidden by an exclusive panel.
    Event<> onClosing;

    /// The active panels, closing or not, bottom first.
    static const std::vector<PanelControler*>& Shown() { return shown; }

    /// Activates the object. Prefer it to SetActive(), which cannot call back a panel that is still closing.
    void Open();
    bool IsOpen() const { return IsLive() && !isDisabling; }

    void DisappearAndDisable() { Close(false); }
    /// Does not bring back the panel below.
    void DisappearAndDisableForceNotExclusive() { Close(true); }
    /// For the panel system: closes it but keeps its place in the stack.
    void DisappearAndDisableExclusiveHide();
    /// For its next opening only.
    void SetTemporarilyExclusive() { oneTimeExclusiveMode = true; }
    void ButtonClickSound();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Close(bool forceNotExclusive);
    void LeaveStack(bool bringsBackPrevious);
    void PlayAppearSound() const;
    void SetTakesInput(bool takesInput) const;
    Routine DisappearAndDisableIn(float delay);
    Routine DisappearAndDisableCoroutine();

    static inline std::vector<PanelControler*> shown;

    bool isHidingFromExclusive = false;
    bool isDisabling = false;
    bool oneTimeExclusiveMode = false;
};

/// PanelControler::Open() for an object that has one; otherwise just activates it.
void OpenPanel(Object& panel);
/// PanelControler::DisappearAndDisable() for an object that has one; otherwise just deactivates it.
void ClosePanel(Object& panel);

} // namespace purrlark

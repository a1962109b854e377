/*
 * Runs a panel's life through the activation of its object. OnEnable lists it, gives out the
 * drawing orders and registers it with PanelSystem; Close takes it off that stack at once, while a
 * routine plays the exit and deactivates the object later. Two flags tell a panel that is closing
 * from one merely hidden behind an exclusive panel, which keeps its place in the stack.
 */
#include "interface/panels/PanelControler.h"

#include "engine/animation/Animator.h"
#include "engine/ui/TouchTarget.h"
#include "interface/panels/PanelSystem.h"
#include "interface/sound/InterfaceSound.h"

namespace purrlark {

void PanelControler::Open() {
    // A closing panel is still active, so it is switched off first to make OnDisable and OnEnable
    // run again.
    if (isDisabling) {
        object().SetActive(false);
    }
    object().SetActive(true);
}

void PanelControler::OnEnable() {
    shown.push_back(this);
    // Numbered afresh at each opening: three panels get 400, 401 and 402. One without a
    // RenderGroup uses up no number.
    for (int order = FirstOrder; const PanelControler* panel : shown) {
        if (auto* group = panel->object().Get<RenderGroup>()) {
            group->order = order++;
        }
    }
    SetTakesInput(true);
    PlayAppearSound();
    // A panel coming back from hiding is still in the stack, so registering it again would enter
    // it twice.
    if (!std::exchange(isHidingFromExclusive, false) && !ignorePanelSystem && PanelSystem::instance) {
        PanelSystem::instance->RegisterOpeningPanel(*this, exclusiveMode || oneTimeExclusiveMode);
    }
    if (autoDisappear) {
        StartRoutine(DisappearAndDisableIn(autoDisappearDelay));
    }
}

void PanelControler::OnDisable() {
    std::erase(shown, this);
    isDisabling = false;
    // After Close this finds nothing left to remove; it serves a panel that was deactivated
    // directly.
    if (!isHidingFromExclusive) {
        LeaveStack(false);
    }
}

void PanelControler::DisappearAndDisableExclusiveHide() {
    if (IsOpen()) {
        isHidingFromExclusive = true;
        StartRoutine(DisappearAndDisableCoroutine());
    }
}

void PanelControler::Close(bool forceNotExclusive) {
    const bool wasOpen = IsOpen();
    // A hidden panel is not open, yet closing it must still give up its place. One already closing
    // returns here, so onClosing is not raised twice.
    if (!std::exchange(isHidingFromExclusive, false) && !wasOpen) {
        return;
    }
    if (wasOpen) {
        StartRoutine(DisappearAndDisableCoroutine());
    }
    // The exchange stands first so that the one-time flag is reset even when exclusiveMode is set.
    const bool wasExclusive = std::exchange(oneTimeExclusiveMode, false) || exclusiveMode;
    LeaveStack(wasExclusive && !forceNotExclusive);
    onClosing.Raise();
}

void PanelControler::LeaveStack(bool bringsBackPrevious) {
    if (PanelSystem::instance) {
        PanelSystem::instance->RegisterClosingLastPanel(*this, bringsBackPrevious);
    }
}

Routine PanelControler::DisappearAndDisableIn(float delay) {
    co_await RealSeconds(delay);
    DisappearAndDisable();
}

Routine PanelControler::DisappearAndDisableCoroutine() {
    // From here IsOpen() is false, though the object stays active for another 0.42 seconds.
    isDisabling = true;
    SetTakesInput(false);
    PlayAppearSound();
    if (auto* animator = object().Get<Animator>()) {
        animator->SetTrigger("Disappear");
    }
    co_await RealSeconds(DisappearSeconds);
    object().SetActive(false);
}

// It goes on blocking as it closes, so that the second half of a double tap reaches nothing beneath it either.
void PanelControler::SetTakesInput(bool takesInput) const {
    auto* group = object().Get<TouchGroup>();
    (group != nullptr ? *group : object().Add<TouchGroup>()).interactable = takesInput;
}

void PanelControler::PlayAppearSound() const {
    if (!exclusiveMode && !muteSound) {
        PlayInterfaceSound(Sound::PanelAppear);
    }
}

void PanelControler::ButtonClickSound() {
    PlayInterfaceSound(Sound::ButtonClick);
}

void OpenPanel(Object& panel) {
    if (auto* controler = panel.Get<PanelControler>()) {
        controler->Open();
    } else {
        panel.SetActive(true);
    }
}

void ClosePanel(Object& panel) {
    if (auto* controler = panel.Get<PanelControler>()) {
        controler->DisappearAndDisable();
    } else {
        panel.SetActive(false);
    }
}

} // namespace purrlark

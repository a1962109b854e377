#pragma once

#include "engine/scene/Object.h"
#include "features/supercats/SuperCatType.h"

namespace purrlark {

class Animator;
class ButtonLongPress;
class Image;
class LocalizedText;
class SuperCatAbilityManager;

/// The super cat's button under the board. It fills with the score, is ready, is active from a press until its ability
/// has finished, and starts again empty. A choice that is cancelled or refused leaves it ready.
class SuperCatAbilityButton : public Component {
public:
    Ref<Image> emptyImage;
    Ref<Image> fillingImage;
    Ref<Object> ps_Ready;
    /// Its parent is shown while the button is active.
    Ref<LocalizedText> promptText;
    /// Activated as the ability finishes; it hides itself.
    Ref<Object> cameo;

    void Initialize(SuperCatAbilityManager& abilityManager, SuperCatType currentCatType);

    /// Sets the multiplier back to 1 as it becomes ready.
    void Fill(int score, float& multiplier);
    bool IsReady() const { return isReady; }
    bool isActiveNow() const { return isPressedIn; }
    int CurrentPoints() const { return currentPoints; }

    void OnButtonClick();
    void OnLongPress();
    void FinishAbility();
    void BreakAbilityMode();

private:
    void AbilityIsReady();
    void SetReady(bool value);
    void RefreshFilling();
    void SetActiveNow(bool value);

    Ref<SuperCatAbilityManager> manager;
    Ref<ButtonLongPress> thisButtonLongPress;
    Ref<Animator> thisAnimator;
    int costInPoints = 1;
    int currentPoints = 0;
    bool isReady = false;
    bool isPressedIn = false;
};

} // namespace purrlark

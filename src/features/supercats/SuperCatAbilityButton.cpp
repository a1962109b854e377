/*
 * Gathers score into a charge, and turns a press on the full button into the use of the cat's
 * ability. Fill adds points until the cost is reached, OnButtonClick hands over to the manager,
 * and FinishAbility empties the button again. An ability that ends at once is finished here; one
 * that waits for chosen pieces is finished or broken off later by the manager. Readiness and being
 * pressed in are separate states, so a cancelled choice keeps its charge.
 */
#include "features/supercats/SuperCatAbilityButton.h"

#include "board/level/Level.h"
#include "data/localization/LocalizedText.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "features/supercats/SuperCatAbilityManager.h"
#include "features/supercats/SuperCatSystem.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "gameplay/input/SwipeControl.h"
#include "interface/buttons/ButtonLongPress.h"
#include "interface/level/PauseMenu.h"
#include "interface/sound/InterfaceSound.h"
#include "services/backend/FirebaseSystem.h"

namespace purrlark {

void SuperCatAbilityButton::Initialize(SuperCatAbilityManager& abilityManager, SuperCatType currentCatType) {
    manager = abilityManager;
    thisAnimator = object().Get<Animator>();
    thisButtonLongPress = object().Get<ButtonLongPress>();
    thisButtonLongPress->onClick.Add(this, &SuperCatAbilityButton::OnButtonClick);
    thisButtonLongPress->onLongPress.Add(this, &SuperCatAbilityButton::OnLongPress);

    const SuperCatSystem& cats = *SuperCatSystem::instance;
    emptyImage->sprite = fillingImage->sprite = SuperCatSystem::GetSuperCatAbilitySprite(currentCatType);
    // The cost divides the points in RefreshFilling, so it's held to at least 1. It must also be
    // set before SetReady below, which refreshes the filling.
    costInPoints = std::max(cats.GetCatAbilityCost(currentCatType), 1);
    if (const SuperCatSetting* setting = cats.GetCatSetting(currentCatType)) {
        promptText->SetKey(setting->promptLocId);
    }
    SetReady(false);
}

// With a cost of 100, 60 points held, a score of 30 and a multiplier of 1.5, 45 points are added.
// The 105 reach the cost, the surplus 5 is dropped and the multiplier returns to 1. Score that
// arrives while the button is ready is not saved up, and leaves the multiplier as it is.
void SuperCatAbilityButton::Fill(int score, float& multiplier) {
    if (isReady) {
        return;
    }
    currentPoints += RoundToInt(multiplier * static_cast<float>(score));
    if (currentPoints >= costInPoints) {
        multiplier = 1;
        AbilityIsReady();
    }
    RefreshFilling();
}

void SuperCatAbilityButton::AbilityIsReady() {
    PlayInterfaceSound(Sound::SuperCatReadyToUse);
    SetReady(true);
    FirebaseSystem::LogIfEnabled(AnalyticsEventType::IsSuperCatButtonActive);
    InteractiveTutorialSystem::GlobalEvents.Raise(GlobalEventType::SuperCatAbilityIsReady);
}

// Flag, points, effect and quick press change together here, so the button can't look full yet
// refuse a press. The points jump to the full cost or to zero.
void SuperCatAbilityButton::SetReady(bool value) {
    isReady = value;
    currentPoints = value ? costInPoints : 0;
    ps_Ready->SetActive(value);
    thisButtonLongPress->interactableForQuickPress = value;
    RefreshFilling();
}

void SuperCatAbilityButton::RefreshFilling() {
    fillingImage->fillAmount = static_cast<float>(currentPoints) / static_cast<float>(costInPoints);
}

void SuperCatAbilityButton::SetActiveNow(bool value) {
    isPressedIn = value;
    thisAnimator->SetTrigger(value ? "Enlarge" : "Normal");
    promptText->object().Parent()->SetActive(value);
}

void SuperCatAbilityButton::OnButtonClick() {
    SwipeControl& input = *Level::level->swipeControl;
    if (!input.isPlayable) {
        return;
    }
    input.BreakTapPlayMode();
    // A second press while a choice is pending cancels it.
    if (isPressedIn) {
        BreakAbilityMode();
        return;
    }
    InteractiveTutorialSystem::GlobalEvents.Raise(GlobalEventType::SuperCatButtonChoosen);
    // Must come before the ability is used: FinishAbility and BreakAbilityMode both release the
    // button, and setting it afterwards would leave it pressed in.
    SetActiveNow(true);
    if (manager->UseAbility()) {
        FinishAbility();
    }
}

void SuperCatAbilityButton::OnLongPress() {
    // As with the pause menu: resuming would cost the final mode its speed, or a level's end its pause.
    if (!Level::isFinished) {
        PauseMenu::PauseGameWithoutOpenMenu();
        // The game stays paused until the information panel calls the resume function passed here.
        SuperCatSystem::instance->ShowCurrentSuperCatCardInfoPanel(PauseMenu::ResumeGameWithoutOpenMenuStatic);
    }
}

void SuperCatAbilityButton::FinishAbility() {
    SuperCatAbilityManager::IncrementUsedCount();
    SetReady(false);
    SetActiveNow(false);
    cameo->SetActive(true);
    PlayInterfaceSound(Sound::SuperCatUse);
    InteractiveTutorialSystem::GlobalEvents.Raise(GlobalEventType::SuperCatAbilityUsed);
}

void SuperCatAbilityButton::BreakAbilityMode() {
    if (isPressedIn) {
        Level::level->DisableMarkChooseMode();
        SetActiveNow(false);
    }
}

} // namespace purrlark

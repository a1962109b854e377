/*
 * Connects the level's score and the ability button with the ability of the current cat.
 * Initialize prepares both for a level, FillAbility passes score on to the button, and UseAbility
 * starts the effect when the button asks for it. Abilities that need chosen pieces report back
 * through WaitForAndFinishOrNotAllow or finish the button themselves.
 */
#include "features/supercats/SuperCatAbilityManager.h"

#include "data/debug/DebugControlled.h"
#include "data/progress/SerializeManager.h"
#include "features/supercats/SuperCatAbilityButton.h"
#include "features/supercats/SuperCatSystem.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "gameplay/boosters/BonusManager.h"
#include "gameplay/input/SwipeControl.h"
#include "gameplay/score/ScoreContainer.h"
#include "interface/sound/InterfaceSound.h"
#include "services/analytics/AppMetricaAnalyticsSystem.h"
#include "services/backend/FirebaseSystem.h"

namespace purrlark {
namespace {

void RecordUse(SuperCatType cat) {
    SuperCatSystem::instance->catalog.IncreaseCatTypeCount(cat);
    FirebaseSystem::LogIfEnabled(AnalyticsEventType::UseSuperCat,
                                 AnalyticsParameters::UseSuperCatParameter(SerializeManager::levelIndex(), cat));
    if (DebugControlled::settings.enableAppMetricaEvents) {
        AppMetricaAnalyticsSystem::instance->SendUsingExtraCatAbilityEvent(cat);
    }
}

} // namespace

void SuperCatAbilityManager::Initialize(SuperCatAbilityButton* button) {
    // The count is static and outlives this component, so it has to be reset for each level.
    usedCountOnCurrentLevel = 0;
    abilityButton = button;
    const SuperCatType cat = SuperCatSystem::instance->CurrentCatType();
    // Without a cat the button is never initialized. Hiding it also stops FillAbility, which
    // checks that the button is active before it touches it.
    if (cat == SuperCatType::None) {
        abilityButton->object().SetActive(false);
    } else {
        abilityButton->Initialize(*this, cat);
    }
    if (cat == SuperCatType::William) {
        InteractiveTutorialSystem::GlobalEvents.Raise(GlobalEventType::StartLevelWithWilliamAbility);
    }
    if (DebugControlled::settings.enableAppMetricaEvents) {
        AppMetricaAnalyticsSystem::instance->SendPickedExtraCatAbilityEvent(cat);
    }
}

// The multiplier goes by reference: the button sets it back to 1 on becoming ready, which ends a
// speed-up.
void SuperCatAbilityManager::FillAbility(const ScoreContainer& scoreContainer) {
    if (abilityButton->object().IsActive()) {
        abilityButton->Fill(scoreContainer.scorePoints, fillingMultiplier);
    }
}

bool SuperCatAbilityManager::UseAbility() {
    const SuperCatType cat = SuperCatSystem::instance->CurrentCatType();
    if (cat == SuperCatType::None) {
        return false;
    }
    RecordUse(cat);
    BonusManager::SetBonusMode(BonusType::None);

    // The result tells the button whether to empty itself now. The cases ending in Part1 merely
    // open a choice of pieces, so they return false and the button stays pressed in until Part2
    // has run or the choice is cancelled. A new ability of that kind must see to finishing the
    // button itself.
    switch (cat) {
    case SuperCatType::Frank: UseSwitch2MarksAbilityPart1(); return false;
    case SuperCatType::William: UseExplodeRandomMarksAbility(); return true;
    case SuperCatType::Michael: UseShuffleMarksAbility(); return true;
    case SuperCatType::Hoshi: UseSwitchRowsAbilityPart1(); return false;
    case SuperCatType::Emma: UseRandomBonusOnRandomMarkAbility(); return true;
    case SuperCatType::Leo: UseAngledExploderAbilityPart1(); return false;
    case SuperCatType::Miley: UseEnableBotAbility(); return true;
    case SuperCatType::Ivan: UseSetRandomBombAbility(); return true;
    case SuperCatType::Helga: UseSetRandomVorHAbility(); return true;
    default: SwipeControl::InvokeOnPlayerAction(); return false;
    }
}

void SuperCatAbilityManager::BreakAbilityMode() {
    abilityButton->BreakAbilityMode();
}

Routine SuperCatAbilityManager::WaitForAndFinishOrNotAllow(Routine routine, Container<bool> successContainer) {
    co_await routine;
    // The container is the one the routine was given for its outcome, so it's read after the
    // routine has ended. On failure the button is released but not emptied, and the player can try
    // again without charging it anew.
    if (successContainer.Value()) {
        abilityButton->FinishAbility();
    } else {
        PlayInterfaceSound(Sound::NotAllow);
        BreakAbilityMode();
    }
}

} // namespace purrlark

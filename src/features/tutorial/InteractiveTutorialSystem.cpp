/*
 * Runs one tutorial sequence at a time, started by a global event or by index. While none runs,
 * the bus holds listeners for the start events of eligible sequences; during one, it is cleared at
 * each step and then holds the event that completes that step. StartSequence() decides whether to
 * begin, GotoNextSequenceStep() advances and SetUpStep() prepares the screen and listens.
 * Finishing records the sequence and abandoning does not, but both end in EndSequence(), which
 * arms the start events again.
 */
#include "features/tutorial/InteractiveTutorialSystem.h"

#include "board/level/Level.h"
#include "data/progress/SerializeManager.h"
#include "data/types/BonusType.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "gameplay/boosters/BonusManager.h"
#include "gameplay/combinations/Combination.h"
#include "gameplay/score/StepManager.h"

namespace purrlark {
namespace {

constexpr std::string_view ShownKey = "ShownInteractiveTutorials";
constexpr int GiftedBoosters = 3;
constexpr float LessonFillingSpeed = 3;

// Both coffee events share one kind of move. An event not listed gives nothing, so
// CheckForWaitingForPreCombo() ignores it.
std::optional<PreComboType> GetPreComboType(GlobalEventType event) {
    using enum GlobalEventType;
    switch (event) {
    case PreComboForBombFound: return PreComboType::PreBomb;
    case PreComboForVoHFound: return PreComboType::PreVoH;
    case PreComboForVHFound: return PreComboType::PreVH;
    case PreComboForPLFound: return PreComboType::PrePL;
    case PreComboWithBombFound: return PreComboType::WithBomb;
    case PreComboWithVoHFound: return PreComboType::WithVoH;
    case PreComboWithVHFound: return PreComboType::WithVH;
    case PreComboWithPLFound: return PreComboType::WithPL;
    case PreComboWithWaffle: return PreComboType::WithWaffle;
    case PreComboWithLightBox: return PreComboType::WithLightBox;
    case PreComboWithBox: return PreComboType::WithBox;
    case PreComboWithChain: return PreComboType::WithChain;
    case PreComboWithYogurt: return PreComboType::WithYogurt;
    case PreComboWithCoffee:
    case PreComboWithCoffeeAndFewSteps: return PreComboType::WithCoffee;
    case PreComboWithFodder: return PreComboType::WithFodder;
    default: return std::nullopt;
    }
}

// A step that waits for one of these expects the scene to change, so OnSceneReplaced() lets its
// sequence go on.
bool IsRaisedOnArrival(GlobalEventType event) {
    using enum GlobalEventType;
    return event == MapOpened || event == MapOpenedAfterFirstCatSceneVisit || event == CatSceneOpened ||
           event == StartLevelWithWilliamAbility;
}

/// Returns whether the player has one to learn with: a restored save may have had its gift, and spent it.
bool GiveBoostersOnce(BonusType type, std::string_view givenKey) {
    if (Preferences::GetInt(givenKey) == 0) {
        BonusManager::Add(type, GiftedBoosters);
        BonusManager::RefreshCountersGameSceneStatic();
        Preferences::SetInt(givenKey, 1);
    }
    return BonusManager::GetBonusCount(type) > 0;
}

} // namespace

void InteractiveTutorialSystem::Start() {
    ResubcsribeTutorialStarts();
    SubscribeOnLevelCreated();
    Level::OnLevelLeft.Add(this, OnLevelLeft);
    Scenes::OnLoaded.Add(this, [this](const std::string&, LoadMode mode) {
        if (mode == LoadMode::Single) {
            OnSceneReplaced();
        }
    });
}

void InteractiveTutorialSystem::OnDestroy() {
    // The bus is static, so a spare copy being destroyed must not clear the listeners of the live
    // instance.
    if (!instance || instance == this) {
        GlobalEvents.Clear();
    }
}

bool InteractiveTutorialSystem::WasShown(int index) {
    // The brackets keep 1 from matching inside 11: after sequences 3 and 11 the string is
    // ",[3],[11]".
    return Preferences::GetString(ShownKey).find(fmt::format("[{}]", index)) != std::string::npos;
}

void InteractiveTutorialSystem::RecordAsShown(int index) {
    if (!WasShown(index)) {
        Preferences::SetString(ShownKey, fmt::format("{},[{}]", Preferences::GetString(ShownKey), index));
    }
}

bool InteractiveTutorialSystem::MayRun(int index) const {
    const Sequence& sequence = settings.sequences[index];
    return sequence.enabled && (!sequence.onlyOnce || settings.ignoreOneTime || !WasShown(index));
}

std::vector<int> InteractiveTutorialSystem::EligibleSequences() const {
    std::vector<int> eligible;
    for (int index = 0; const Sequence& sequence : settings.sequences) {
        if (sequence.startEvent != GlobalEventType::None && MayRun(index) &&
            SerializeManager::GetLastOpenedIndex() >= sequence.levelIndexOpened) {
            eligible.push_back(index);
        }
        ++index;
    }
    return eligible;
}

void InteractiveTutorialSystem::SubscribeTutorialStarts() {
    for (const int index : EligibleSequences()) {
        const GlobalEventType event = settings.sequences[index].startEvent;
        GlobalEvents[event].Add(this, [this, index] { EnableInteractiveTutorial(index, true); });
        // Inside a level OnLevelCreated has already been raised, so the kinds of move are
        // registered here; otherwise that event does it.
        if (Level::level) {
            CheckForWaitingForPreCombo(event);
        }
    }
}

void InteractiveTutorialSystem::ResubcsribeTutorialStarts() {
    GlobalEvents.Clear();
    SubscribeTutorialStarts();
}

void InteractiveTutorialSystem::SubscribeOnLevelCreated() {
    Level::OnLevelCreated.Add(this, [this] {
        for (const int index : EligibleSequences()) {
            CheckForWaitingForPreCombo(settings.sequences[index].startEvent);
        }
    });
}

void InteractiveTutorialSystem::CheckForWaitingForPreCombo(GlobalEventType event) {
    // Kinds are kept once each, and they pile up until the level is left.
    if (const auto kind = GetPreComboType(event); kind && std::ranges::count(WaitingForPreComboTypes, *kind) == 0) {
        WaitingForPreComboTypes.push_back(*kind);
        WaitingForPreCombo = true;
    }
}

void InteractiveTutorialSystem::OnLevelLeft() {
    WaitingForPreComboTypes.clear();
    WaitingForPreCombo = false;
}

// Abandoning also arms the start events afresh, which keeps them in step with progress restored from the cloud.
void InteractiveTutorialSystem::OnSceneReplaced() {
    // No step is shown during a delay, so a change of scene then abandons the sequence.
    if (shownStep == nullptr || !IsRaisedOnArrival(shownStep->stepCompletitionEvent)) {
        AbandonTutorial();
    }
}

void InteractiveTutorialSystem::EnableInteractiveTutorial(int index, bool adaptive) {
    if (index < 0 || index >= std::ssize(settings.sequences)) {
        Log::Error("There is no tutorial sequence {}", index);
        return;
    }
    StartRoutine(StartSequence(index, adaptive));
}

Routine InteractiveTutorialSystem::StartSequence(int index, bool adaptive) {
    // The checks come after the wait and see the state of that moment. If two adaptive sequences
    // are started in one frame, the second finds the first running and gives up.
    co_await NextFrame();
    const Sequence& sequence = settings.sequences[index];
    // An adaptive sequence of 3 steps is too late with 2 moves left, but may start with 3.
    const bool isTooLate =
        Level::level && (Level::isFinished || (adaptive && StepManager::numSteps < std::ssize(sequence.sequenceSteps)));
    if (isTooLate || !MayRun(index) || (adaptive && isTutorialNow())) {
        co_return;
    }
    // A sequence that is not adaptive may replace a running one, whose delayed step must not
    // appear later.
    stepRoutine.Stop();
    currentSequence = &sequence;
    currentSequenceStep = 0;
    GotoNextSequenceStep();
    // The actions come last because they may finish the sequence, which nulls the currentSequence
    // that GotoNextSequenceStep() reads.
    DoExtraActions(sequence);
}

void InteractiveTutorialSystem::DoExtraActions(const Sequence& sequence) {
    bool hasBoosters = true;
    for (const ExtraLevelInitActionType action : sequence.extraActionsOnLevel) {
        using enum ExtraLevelInitActionType;
        switch (action) {
        case HideStepCounter: Level::level->HideStepCounter(); break;
        case InfiniteStepsMode: Level::level->EnableInfiniteStepsMode(); break;
        case FiveStepsAfterVictory: Level::level->EnableFiveStepsAfterVictoryMode(); break;
        case SpeedUpAbilityFilling: Level::level->SetAbilityFillingSpeedMultiplier(LessonFillingSpeed); break;
        // The &= still makes the call when an earlier gift came up empty, so each listed kind gets
        // its turn.
        case AddPawBoosters: hasBoosters &= GiveBoostersOnce(BonusType::Paw, "PawGiven"); break;
        case AddBombBoosters: hasBoosters &= GiveBoostersOnce(BonusType::Bomb, "BombGiven"); break;
        case AddPLBooster: hasBoosters &= GiveBoostersOnce(BonusType::Purrlark, "PLGiven"); break;
        case None: break;
        }
    }
    // The lesson cannot be done without its boosters, so it counts as shown.
    if (!hasBoosters) {
        FinishTutorial();
    }
}

void InteractiveTutorialSystem::GotoNextSequenceStep() {
    // Drops the listener of the completed step, and the start events too, so that they start
    // nothing during a sequence.
    GlobalEvents.Clear();
    shownStep = nullptr;
    // The index names the next step. With 2 steps, the first two calls set up 0 and 1, and the
    // third finds 2 and finishes.
    if (currentSequenceStep == currentSequence->sequenceSteps.size()) {
        FinishTutorial();
    } else {
        stepRoutine = StartRoutine(SetUpStep(&currentSequence->sequenceSteps[currentSequenceStep++]));
    }
}

Routine InteractiveTutorialSystem::SetUpStep(const Step* step) {
    if (step->delayBeforeStart > 0) {
        HoldScreen();
        co_await RealSeconds(step->delayBeforeStart);
    }
    SetMarkMaskActive(false);
    CheckForWaitingForPreCombo(step->stepCompletitionEvent);
    CheckForHandShowing(*step);
    if (Level::level) {
        Level::level->SetBlockMarksMode(step->BlockMarksType);
    }
    // The level ends the sequence when it has nothing of that kind to show.
    if (!isTutorialNow()) {
        co_return;
    }
    // Set only after the check above, so that it cannot point to a step of a sequence that has
    // ended.
    shownStep = step;
    CheckForInvertMask(*step);
    CheckForScreenBlocking(step->TutorialUiBlockType);
    CheckForTextShowing(*step);
    CheckForEnableOkButton(step->stepCompletitionEvent);
    // Listening starts last, so an event raised during the delay or the setup does not complete
    // the step.
    GlobalEvents[step->stepCompletitionEvent].Add(this, &InteractiveTutorialSystem::GotoNextSequenceStep);
}

void InteractiveTutorialSystem::FinishTutorial() {
    if (isTutorialNow()) {
        // If positions 4 and 7 share a name, finishing either records 4.
        const auto first = std::ranges::find(settings.sequences, currentSequence->name, &Sequence::name);
        RecordAsShown(static_cast<int>(first - settings.sequences.begin()));
        // Recording must come first: ending clears currentSequence, and arming the start events
        // again asks what has been shown.
        EndSequence();
    }
}

void InteractiveTutorialSystem::AbandonTutorial() {
    // A bubble on its way out would be left blocking the screen, over whatever scene comes next.
    StopLeaving();
    // This also calls off a StartSequence() that is still waiting for its frame.
    StopAllRoutines();
    isTutorialNow() ? EndSequence() : ResubcsribeTutorialStarts();
}

// Arming the start events clears the bus first, which removes the last step's listener as well.
void InteractiveTutorialSystem::EndSequence() {
    stepRoutine.Stop();
    currentSequence = nullptr;
    shownStep = nullptr;
    currentSequenceStep = 0;
    ClearScreen();
    ResubcsribeTutorialStarts();
}

} // namespace purrlark

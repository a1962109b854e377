/*
 * Turns a swipe into the right kind of move and carries ordinary swaps through to removal and
 * score. CheckSwapPossibilites picks the routine; Processing animates the swap, and if it makes a
 * combination, SpendMoveOn counts the move, waits for the removal and delivers the score. Effects
 * that gather their own pieces enter through the Processing overload that takes a Combination.
 * MoveScope keeps the physics stopped for as long as such routines run.
 */
#include "gameplay/input/SwipeControl.h"

#include "board/level/Level.h"
#include "board/marks/SimpleMark.h"
#include "data/DataManager.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "gameplay/score/ScoreContainer.h"
#include "gameplay/score/StepManager.h"
#include "interface/sound/SoundSystem.h"

namespace purrlark {

SwipeControl::MoveScope::MoveScope(SwipeControl& owner) : control(owner) {
    owner.isPlayable = false;
    // Scopes nest, and only the outermost one stops and restarts the physics. ExtraCombo brings
    // the count to 1 and the Processing it awaits to 2; the inner end leaves 1, and the outer end
    // reaches 0 and enables physics again.
    if (owner.movesUnderWay++ == 0) {
        owner.BreakTapPlayMode();
        owner.level->StopPhysics();
    }
}

SwipeControl::MoveScope::~MoveScope() {
    if (control && --control->movesUnderWay == 0 && control->level) {
        control->level->EnablePhysics();
    }
}

float SwipeControl::SwapSpeed() {
    return DataManager::instance->commonSettings.swapSpeed;
}

void SwipeControl::OnActionStuff(bool bonusMode) {
    OnPlayerAction.Raise();
    if (!bonusMode) {
        StepManager::Decrement(1);
    }
}

void SwipeControl::CheckSwapPossibilites(SimpleMark& mark, SimpleMark* partner, Direction direction, bool isPortal) {
    if (partner == nullptr) {
        return;
    }
    // The order of the cases matters. Refusals come first, then pairs of specials, so that
    // PurrlarkProcessing meets at most one special; the ordinary swap is what remains when it
    // declines.
    if (!mark.isInteractive() || !partner->isInteractive() || mark.isSwaping || partner->isSwaping ||
        mark.ThereIsWall(direction)) {
        SoundSystem::instance->PlaySound(Sound::NotAllow);
    } else if (mark.extraType != ExtraMarkType::None && partner->extraType != ExtraMarkType::None) {
        UseExtraCombo(mark, direction, *partner, isPortal);
    } else if (mark.isGrowing() && mark.TypeIsSame(partner)) {
        StartRoutine(GrowMarkCoroutine(&mark, partner, direction, isPortal));
    } else if (!PurrlarkProcessing(mark, *partner, direction, isPortal)) {
        StartRoutine(Processing(&mark, partner, direction, isPortal));
    }
}

Routine SwipeControl::Processing(SimpleMark* mark, SimpleMark* partner, Direction direction, bool isPortal) {
    const MoveScope move(*this);
    if (partner == nullptr) {
        partner = mark->neighbors.FromDirection(direction);
    }
    // Copies of a Container share one value: the routine awaited next receives a copy, and what it
    // writes is read here.
    const Container<bool> hasStood;
    co_await SmoothControlledSwap(mark, partner, direction, hasStood, isPortal);
    if (hasStood.Value()) {
        const Container<ScoreContainer> score;
        co_await SpendMoveOn(level->DeleteCombinations(score), score, false);
    } else {
        level->ResumePlay();
    }
}

Routine SwipeControl::Processing(Combination customCombination, bool bonusMode) {
    const MoveScope move(*this);
    const Container<ScoreContainer> score;
    co_await SpendMoveOn(level->DeleteCustomCombination(std::move(customCombination), score), score, bonusMode);
}

Routine SwipeControl::SpendMoveOn(Routine removal, Container<ScoreContainer> score, bool isBooster) {
    // The move is counted and the match announced before the wait for the removal. The score can
    // be read only after that wait, because the removal fills it in.
    OnActionStuff(isBooster);
    InteractiveTutorialSystem::GlobalEvents.Raise(GlobalEventType::Match);
    co_await removal;
    level->DeliverScore(score.Value());
}

Routine SwipeControl::SmoothControlledSwap(SimpleMark* mark, SimpleMark* partner, Direction direction,
                                           Container<bool> success, bool isPortal) {
    if (partner == nullptr || !mark->Swap(*partner, direction, false, true)) {
        SoundSystem::instance->PlaySound(Sound::NotAllow);
        co_return;
    }
    // Has to stand between Swap and ChangePlacesWith, as it judges the board with the swap in
    // place. The answer also chooses which animation is shown.
    success.Value() = level->CheckCombinations();
    mark->ChangePlacesWith(*partner);
    if (success.Value()) {
        co_await ShowAcceptedSwap(mark, partner, direction, isPortal);
    } else {
        co_await ShowRefusedSwap(mark, partner, direction, isPortal);
    }
}

Routine SwipeControl::ShowAcceptedSwap(SimpleMark* mark, SimpleMark* partner, Direction direction, bool isPortal) {
    for (SimpleMark* swapped : {mark, partner}) {
        // Until the flag is cleared after the animation, CheckSwapPossibilites refuses further
        // swipes on either piece.
        swapped->isSwaping = true;
        (swapped->extraType == ExtraMarkType::None ? swapped->isHot : swapped->isExtraHot) = true;
    }
    if (isPortal) {
        co_await mark->PortalSwap(partner, direction, SwapSpeed());
    } else {
        SoundSystem::instance->PlaySound(Sound::Swipe);
        co_await mark->SmoothSwap(direction, SwapSpeed());
    }
    mark->isSwaping = false;
    partner->isSwaping = false;
}

Routine SwipeControl::ShowRefusedSwap(SimpleMark* mark, SimpleMark* partner, Direction direction, bool isPortal) {
    // Raised directly and not through OnActionStuff, so a refused swap counts as an action but
    // costs no move.
    OnPlayerAction.Raise();
    SoundSystem::instance->PlaySound(Sound::NotAllow);
    if (isPortal) {
        co_await mark->PortalInterruptedSmoothSwap(partner, direction, SwapSpeed(), interruptSwapDistance,
                                                   interruptSwapLatency);
    } else {
        co_await mark->InterruptedSmoothSwap(partner, direction, SwapSpeed(), interruptSwapDistance,
                                             interruptSwapLatency);
    }
    mark->ResetSpritePosition();
    partner->ResetSpritePosition();
    level->SetAllNeighbors();
    OnStableState.Raise();
}

bool SwipeControl::ControlledSwap(SimpleMark& mark, Direction direction) {
    if (mark.Swap(direction, false, true)) {
        if (level->CheckCombinations()) {
            return true;
        }
        // The piece now stands in its partner's cell, so the way back is the inverse direction: a
        // swap to the right is undone by one to the left.
        mark.Swap(DirectionMethods::Inverse(direction), false, false);
        level->SetAllNeighbors();
    }
    isPlayable = true;
    return false;
}

} // namespace purrlark

/*
 * Shows an idle player a hint. A tick each second counts up while the board is stable and the
 * input is open; at the limit TakeAdvice nudges a move or, when there is none, pulses a special.
 * The pieces being animated are kept in fields, so that a hint stopped halfway can still be undone
 * by ResetSwapingMarks.
 */
#include "gameplay/hint/Prompter.h"

#include "board/level/Level.h"
#include "board/marks/SimpleMark.h"
#include "data/DataManager.h"
#include "engine/core/Random.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "gameplay/input/SwipeControl.h"

namespace purrlark {
namespace {

constexpr int Repetitions = 2;
constexpr float NudgeSpeedFactor = 0.1f;
/// Pieces further apart than this lie on either side of a portal.
constexpr float MaxNudgeDistance = 0.7f;

} // namespace

void Prompter::Wake() {
    Level::OnLevelInitialized.Add(this, &Prompter::OnLevelInitialized);
    Level::OnStableState.Add(this, &Prompter::OnStableState);
    SwipeControl::OnStableState.Add(this, &Prompter::OnStableState);
    SwipeControl::OnPlayerAction.Add(this, &Prompter::OnPlayerAction);
}

void Prompter::OnLevelInitialized(Level& sender) {
    level = sender;
    state = PromptState::Stable;
    Repeat(1, 1, [this] { UpdateTimer(); });
}

void Prompter::OnPlayerAction() {
    InterruptAdvice();
    PromptTimer = 0;
    state = PromptState::NonStable;
}

void Prompter::InterruptAdvice() {
    // In this order, or the reset would be stopped along with the hint. The stopped routine never
    // reaches its own last lines, so the reset has to free the pieces and clear isTakingAdvice.
    StopAllRoutines();
    StartRoutine(ResetSwapingMarks());
}

void Prompter::UpdateTimer() {
    // A special's move is announced only when its animation is over, so the input is asked as well.
    if (state != PromptState::Stable || !level->swipeControl->isPlayable) {
        PromptTimer = 0;
    } else if (++PromptTimer >= DataManager::instance->commonSettings.timeToAdvice) {
        PromptTimer = 0;
        StartRoutine(TakeAdvice());
    }
}

Routine Prompter::TakeAdvice() {
    // Leaves the state as it was, so the count goes on again from zero and the hint is tried anew
    // later.
    if (isTakingAdvice || InteractiveTutorialSystem::instance->isTutorialNow()) {
        co_return;
    }
    // Holds the idle count at zero while the hint plays.
    state = PromptState::NonStable;
    isTakingAdvice = true;
    if (const auto move = level->GetPreCombination()) {
        co_await NudgeMove((*move)[Combination::MovingIndex], move->SwapDirection);
    } else {
        co_await PulseSpecial();
    }
    isTakingAdvice = false;
    state = PromptState::Stable;
}

Routine Prompter::NudgeMove(SimpleMark* mark, Direction direction) {
    SimpleMark* partner = mark->neighbors.FromDirection(direction);
    // Leaves before the pieces are recorded, so the reset does not disturb a swap that is already
    // running on them.
    if (Distance(mark->Position(), partner->Position()) >= MaxNudgeDistance || mark->isSwaping || partner->isSwaping) {
        co_return;
    }
    // Recorded before the first wait, from which point the hint may be stopped halfway.
    swapMark = mark;
    otherMark = partner;
    mark->isSwaping = true;
    partner->isSwaping = true;
    const CommonSettings& settings = DataManager::instance->commonSettings;
    for (int nudge = 0; nudge < Repetitions; ++nudge) {
        co_await mark->InterruptedSmoothSwap(direction, settings.swapSpeed * NudgeSpeedFactor,
                                             settings.adivceSwapDistance, settings.adviceSwapLatency);
    }
    ReleaseSwapMarks();
}

Routine Prompter::PulseSpecial() {
    SimpleMark* bomb = level->GetCustomExtraMark(ExtraMarkType::Bomb, true);
    SimpleMark* purrlark = level->GetCustomExtraMark(ExtraMarkType::Purrlark, true);
    // With both on the board each has an even chance; with one, it is that one; with neither,
    // nothing pulses.
    animatedMark = purrlark != nullptr && (bomb == nullptr || Random::Value() > 0.5f) ? purrlark : bomb;
    if (animatedMark != nullptr) {
        animatedMark->isSwaping = true;
        co_await animatedMark->PingPongSizeAnimate(Repetitions);
        std::exchange(animatedMark, nullptr)->isSwaping = false;
    }
}

Routine Prompter::ResetSwapingMarks() {
    // isTakingAdvice stays set over this wait, so no new hint can start before the old one is
    // cleared away.
    co_await NextFrame();
    ReleaseSwapMarks();
    if (SimpleMark* mark = std::exchange(animatedMark, nullptr)) {
        // The action may have been the tap that removes this very piece.
        if (!mark->isDying) {
            mark->ResetAnimationToExtraSize();
        }
        mark->isSwaping = false;
    }
    isTakingAdvice = false;
}

void Prompter::ReleaseSwapMarks() {
    // Emptying the fields while reading them makes a second call do nothing.
    for (SimpleMark* mark : {std::exchange(swapMark, nullptr), std::exchange(otherMark, nullptr)}) {
        if (mark != nullptr) {
            mark->ResetSpritePosition();
            mark->isSwaping = false;
        }
    }
}

} // namespace purrlark

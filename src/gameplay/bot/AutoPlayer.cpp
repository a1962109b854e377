/*
 * Plays one move per `PlayStep()` call, on the level that the initialisation event delivers, so no
 * step may run before that event. A step waits for the board, has `ChooseMove()` search it through
 * the level and the pieces' neighbour links, and hands the result to `Make()`, which passes it to
 * the level's `SwipeControl`. `onWaiting` and `isMakeStep` cover the two halves of a step, and
 * `isMakeStep` also keeps a second call waiting until the first has finished.
 */
#include "gameplay/bot/AutoPlayer.h"

#include <array>

#include "board/level/Level.h"
#include "board/marks/MarkCollection.h"
#include "board/marks/SimpleMark.h"
#include "data/WaitInstructions.h"
#include "data/utilities/ListExtensions.h"
#include "engine/core/Random.h"
#include "gameplay/bar/Bar.h"
#include "gameplay/input/SwipeControl.h"

namespace purrlark {
namespace {

bool IsFreeCake(const SimpleMark& mark) {
    return mark.isGrowing() && mark.isInteractive();
}

} // namespace

void AutoPlayer::Wake() {
    Level::OnLevelInitialized.Add(this, &AutoPlayer::OnLevelInitialized);
}

void AutoPlayer::OnLevelInitialized(Level& sender) {
    WaitInstructions::WaitLatencyBetweenSteps = Seconds(latencyBetweenSteps);
    level = sender;
}

Routine AutoPlayer::PlayStep() {
    // Both conditions are tested again after each frame. Nothing suspends between the last test
    // and `isMakeStep = true`, so two waiting calls cannot both go through.
    while (isMakeStep || !level->swipeControl->isPlayable) {
        onWaiting = true;
        co_await NextFrame();
    }
    onWaiting = false;
    isMakeStep = true;
    // `move` lives in this routine's frame until `Make()` has finished, which keeps the reference
    // passed to it valid.
    if (const auto move = ChooseMove()) {
        co_await Make(*move);
    }
    isMakeStep = false;
}

std::optional<AutoPlayer::Move> AutoPlayer::ChooseMove() {
    if (auto merge = isThorough ? FindCakeMerge() : std::nullopt) {
        return merge;
    }
    constexpr std::array Methods{&AutoPlayer::FindSwap, &AutoPlayer::FindBomb, &AutoPlayer::FindPurrlark};
    // A random start with wrap-around lets any of the three searches go first yet still tries them
    // all: a start of 2 tries Purrlark, swap, bomb.
    const auto first = static_cast<std::size_t>(RandomIndex(Methods, Random::Play()));
    for (std::size_t offset = 0; offset < Methods.size(); ++offset) {
        if (auto move = (this->*Methods[(first + offset) % Methods.size()])()) {
            return move;
        }
    }
    return isThorough ? FindPurrlarkPair() : std::nullopt;
}

std::optional<AutoPlayer::Move> AutoPlayer::FindSwap() {
    const auto move =
        level->GetPreCombination(preferInOrderCombinations ? std::optional(level->bar->GetOrderTypes()) : std::nullopt);
    if (!move) {
        return std::nullopt;
    }
    return Move{Move::Kind::Match, (*move)[Combination::MovingIndex], move->SwapDirection};
}

std::optional<AutoPlayer::Move> AutoPlayer::FindBomb() {
    SimpleMark* bomb = level->GetCustomExtraMark(ExtraMarkType::Bomb, true);
    if (bomb == nullptr) {
        return std::nullopt;
    }
    return Move{Move::Kind::Bomb, bomb};
}

std::optional<AutoPlayer::Move> AutoPlayer::FindPurrlark() {
    SimpleMark* purrlark = level->GetCustomExtraMark(ExtraMarkType::Purrlark, true);
    // Only the one special that the level returns is tried, so a blocked one yields no move here
    // even when another could be used.
    if (purrlark == nullptr || purrlark->isBlockType() || !purrlark->isInteractive()) {
        return std::nullopt;
    }
    for (const Direction side : DirectionMethods::All()) {
        SimpleMark* partner = purrlark->neighbors.FromDirection(side);
        if (partner != nullptr && partner->extraType != ExtraMarkType::Purrlark && !partner->isBlockType() &&
            partner->isInteractive() && !purrlark->ThereIsWall(side)) {
            return Move{Move::Kind::Purrlark, purrlark, side};
        }
    }
    return std::nullopt;
}

std::optional<AutoPlayer::Move> AutoPlayer::FindCakeMerge() {
    return std::ranges::count(level->bar->GetOrderTypes(), SimpleMarkType::Cake) > 0 ? FindPair(IsFreeCake)
                                                                                     : std::nullopt;
}

std::optional<AutoPlayer::Move> AutoPlayer::FindPurrlarkPair() {
    return FindPair(
        [](const SimpleMark& mark) { return mark.extraType == ExtraMarkType::Purrlark && mark.isInteractive(); });
}

std::optional<AutoPlayer::Move> AutoPlayer::FindPair(bool (*qualifies)(const SimpleMark&)) {
    for (SimpleMark* mark : *level->markCollection) {
        for (const Direction side : DirectionMethods::All()) {
            SimpleMark* partner = mark->neighbors.FromDirection(side);
            // The null test comes first because `qualifies(*partner)` needs a piece to refer to.
            if (partner != nullptr && qualifies(*mark) && qualifies(*partner) && !mark->ThereIsWall(side)) {
                return Move{Move::Kind::Pair, mark, side};
            }
        }
    }
    return std::nullopt;
}

Routine AutoPlayer::Make(const Move& move) {
    SwipeControl& control = *level->swipeControl;
    // A bomb has no direction, so it leaves before the partner lookup below.
    if (move.kind == Move::Kind::Bomb) {
        return control.ExplodeBomb(move.mark, false, false);
    }
    SimpleMark* partner = move.mark->neighbors.FromDirection(move.direction);
    switch (move.kind) {
    case Move::Kind::Match: return control.Processing(move.mark, partner, move.direction);
    case Move::Kind::Purrlark: return control.UsePurrlark(move.mark, partner, move.direction, false, false);
    default: return Swipe(move.mark, partner, move.direction);
    }
}

Routine AutoPlayer::Swipe(SimpleMark* mark, SimpleMark* partner, Direction direction) {
    level->swipeControl->CheckSwapPossibilites(*mark, partner, direction, false);
    // The swap is started by a plain call, so this polls until the control is idle; otherwise
    // `PlayStep()` would clear `isMakeStep` too early.
    while (level->swipeControl->IsBusy()) {
        co_await NextFrame();
    }
}

} // namespace purrlark

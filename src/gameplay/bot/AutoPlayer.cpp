#include "gameplay/bot/AutoPlayer.h"

#include <array>

#include "board/level/Level.h"
#include "board/marks/MarkCollection.h"
#include "board/marks/SimpleMark.h"
#include "data/WaitInstructions.h"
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
    while (isMakeStep || !level->swipeControl->isPlayable) {
        onWaiting = true;
        co_await NextFrame();
    }
    onWaiting = false;
    isMakeStep = true;
    co_await ChooseMove().value_or(Routine());
    isMakeStep = false;
}

std::optional<Routine> AutoPlayer::ChooseMove() {
    if (auto merge = isThorough ? FindCakeMerge() : std::nullopt) {
        return merge;
    }
    constexpr std::array Methods{&AutoPlayer::FindSwap, &AutoPlayer::FindBomb, &AutoPlayer::FindPurrlark};
    const auto first = static_cast<std::size_t>(Random::Range(0, static_cast<int>(Methods.size())));
    for (std::size_t offset = 0; offset < Methods.size(); ++offset) {
        if (auto move = (this->*Methods[(first + offset) % Methods.size()])()) {
            return move;
        }
    }
    return isThorough ? FindPurrlarkPair() : std::nullopt;
}

std::optional<Routine> AutoPlayer::FindSwap() {
    const auto move =
        level->GetPreCombination(preferInOrderCombinations ? std::optional(level->bar->GetOrderTypes()) : std::nullopt);
    if (!move) {
        return std::nullopt;
    }
    return level->swipeControl->Processing((*move)[Combination::MovingIndex], nullptr, move->SwapDirection);
}

std::optional<Routine> AutoPlayer::FindBomb() {
    SimpleMark* bomb = level->GetCustomExtraMark(ExtraMarkType::Bomb, true);
    if (bomb == nullptr) {
        return std::nullopt;
    }
    return level->swipeControl->ExplodeBomb(bomb, false, false);
}

std::optional<Routine> AutoPlayer::FindPurrlark() {
    SimpleMark* purrlark = level->GetCustomExtraMark(ExtraMarkType::Purrlark, true);
    if (purrlark == nullptr || purrlark->isBlockType()) {
        return std::nullopt;
    }
    for (const Direction side : DirectionMethods::All()) {
        SimpleMark* partner = purrlark->neighbors.FromDirection(side);
        if (partner != nullptr && partner->extraType != ExtraMarkType::Purrlark && !partner->isBlockType()) {
            return level->swipeControl->UsePurrlark(purrlark, partner, side, false, false);
        }
    }
    return std::nullopt;
}

std::optional<Routine> AutoPlayer::FindCakeMerge() {
    return std::ranges::count(level->bar->GetOrderTypes(), SimpleMarkType::Cake) > 0 ? FindPair(IsFreeCake)
                                                                                     : std::nullopt;
}

std::optional<Routine> AutoPlayer::FindPurrlarkPair() {
    return FindPair(
        [](const SimpleMark& mark) { return mark.extraType == ExtraMarkType::Purrlark && mark.isInteractive(); });
}

std::optional<Routine> AutoPlayer::FindPair(bool (*qualifies)(const SimpleMark&)) {
    for (SimpleMark* mark : *level->markCollection) {
        for (const Direction side : DirectionMethods::All()) {
            SimpleMark* partner = mark->neighbors.FromDirection(side);
            if (partner != nullptr && qualifies(*mark) && qualifies(*partner) && !mark->ThereIsWall(side)) {
                return Swipe(mark, partner, side);
            }
        }
    }
    return std::nullopt;
}

Routine AutoPlayer::Swipe(SimpleMark* mark, SimpleMark* partner, Direction direction) {
    level->swipeControl->CheckSwapPossibilites(*mark, partner, direction, false);
    while (level->swipeControl->IsBusy()) {
        co_await NextFrame();
    }
}

} // namespace purrlark

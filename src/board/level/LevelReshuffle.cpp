#include "board/level/Level.h"

#include "board/level/LevelAnalytics.h"
#include "board/marks/MarkCollection.h"
#include "board/marks/SimpleMark.h"
#include "data/WaitInstructions.h"
#include "data/progress/SerializeManager.h"
#include "data/types/TextEffectType.h"
#include "engine/scene/Scenes.h"
#include "gameplay/combinations/CombinationFinder.h"
#include "gameplay/score/ScoreContainer.h"
#include "interface/effects/EffectManager.h"
#include "interface/sound/SoundSystem.h"

namespace purrlark {
namespace {

constexpr int MaxShuffles = 500;
/// With few foods a whole shuffle is hardly ever free of matches, so later ones have theirs picked apart.
constexpr int PlainShuffles = 100;
constexpr int MaxRepairsPerShuffle = 200;

void RedrawIfShuffled(SimpleMark& mark) {
    if (mark.isTemporarilyChangeable) {
        mark.ChangeType(SimpleMarkType::None, false, true, nullptr, true);
    }
}

} // namespace

/// Looks past the blocking of a tutorial step, whose board must not be shuffled away under it.
bool Level::HasPossibleMove() {
    const auto held = markCollection->MarksWhich([](const SimpleMark& mark) { return !mark.isNotBlocking; });
    if (held.empty()) {
        return combinationFinder->CheckPreCombinations(*markCollection);
    }
    const auto setFree = [&held](bool isFree) {
        for (SimpleMark* mark : held) {
            mark->isNotBlocking = isFree;
        }
    };
    setFree(true);
    const bool hasMove = combinationFinder->CheckPreCombinations(*markCollection);
    setFree(false);
    return hasMove;
}

Routine Level::NoPrecombinationsCoroutine() {
    LevelAnalytics::Report(AnalyticsEventType::NoPrecombinations);
    co_await FridgeRetypingCoroutine(true);
}

Routine Level::FridgeRetypingCoroutine(bool showTextEffect) {
    OffPlayable();
    isReshuffling = true;
    ++reshuffleCount;
    SoundSystem::instance->PlaySoundUnscaled(Sound::TableShuffle);
    if (showTextEffect) {
        EffectManager::instance->PlayTextEffect(TextEffectType::NoMoves);
        co_await WaitInstructions::WaitFridgeEffectToRetypeTime;
    }
    markCollection->SetAllMarks(&SimpleMark::PlayShuffleAnim);
    co_await WaitInstructions::WaitHalfShuffleAnimTime;
    RetypeAllMarks(false);
    co_await WaitInstructions::WaitHalfShuffleAnimTime;
    for (SimpleMark* mark : *markCollection) {
        if (mark->extraAble && mark->extraType != ExtraMarkType::None) {
            mark->ResetAnimationToExtraSize();
        } else {
            mark->ResetAnimationToIdle();
        }
    }
    isReshuffling = false;
    StartMoveChecking();
}

void Level::RetypeAllMarks(bool deleteSubMarks) {
    if (deleteSubMarks) {
        ScoreContainer unscored;
        combinationFinder->DeleteAllSubMarks(*markCollection, unscored);
    }
    // An unclaimed reward is for a piece that drops in, not for one of these.
    ComboExtraRequest = false;
    SetAllNeighbors();
    bool isPlayable = false;
    for (int shuffle = 0; shuffle < MaxShuffles && !isPlayable; ++shuffle) {
        markCollection->RetypeAllMarks();
        if (shuffle >= PlainShuffles) {
            combinationFinder->BreakUpMatches(*markCollection, MaxRepairsPerShuffle, RedrawIfShuffled);
        }
        isPlayable = !CheckCombinations() && HasPossibleMove();
    }
    // A match that is left is the checking loop's to remove.
    if (!isPlayable && !CheckCombinations()) {
        GiveBombForWantOfMoves();
    }
    markCollection->ResetTemporarilyChangeable();
    ResetHot();
}

/// Blockers can leave too few foods side by side for any move. A bomb needs no neighbour, and makes room.
void Level::GiveBombForWantOfMoves() {
    const auto canHoldBomb = [](const SimpleMark& mark) { return mark.isExtraAble() && !mark.isChained; };
    const auto canBecomeFood = [](const SimpleMark& mark) { return !mark.isStatic && !mark.isChained; };
    auto holders = markCollection->GetRandomMarksWhich(1, canHoldBomb);
    if (holders.empty()) {
        holders = markCollection->GetRandomMarksWhich(1, canBecomeFood);
    }
    if (holders.empty()) {
        Log::Error("Level {} cannot go on: none of its pieces can move", SerializeManager::levelIndex());
        Scenes::Load("MapLoading");
        return;
    }
    Log::Warning("Level {}: no reshuffle leaves a move, so a piece becomes a bomb", SerializeManager::levelIndex());
    SimpleMark& holder = *holders.front();
    if (!holder.isExtraAble()) {
        holder.ChangeType(SimpleMarkType::Brocolli, false, false);
        holder.isBreakable = false;
    }
    holder.SetExtraType(ExtraMarkType::Bomb, true);
}

} // namespace purrlark

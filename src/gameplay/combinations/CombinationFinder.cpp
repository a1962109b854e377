/*
 * Finds matches on the board, creates and fires their specials, and joins them into one set for a
 * pass. `GetCombination()` takes the first hit from `FindMatch()` and, unless in light mode, runs
 * `DoExtrasCombination()` on it; `GetAllCombinations()` repeats this and hands the growing set
 * back as the exclusion. `FinalMode` and `BombMadnessMode` widen what counts as a single-piece
 * match, so they affect light searches too.
 */
#include "gameplay/combinations/CombinationFinder.h"

#include <array>

#include "board/level/Level.h"
#include "board/marks/MarkCollection.h"
#include "board/marks/SimpleMark.h"
#include "engine/core/Random.h"
#include "interface/effects/EffectManager.h"

namespace purrlark {
namespace {

/// A match hits these when they lie next to it.
constexpr std::array ObstacleTypes{SimpleMarkType::LightBox, SimpleMarkType::Fodder, SimpleMarkType::Box,
                                   SimpleMarkType::TimeMark};

/// A match is the whole connected region of like pieces around the shape that was found.
Combination Flooded(const std::vector<SimpleMark*>& seed, Direction direction, bool isRound) {
    Combination match(seed, direction, isRound);
    // Walks the seed, not `match`, which may grow during the loop.
    for (SimpleMark* mark : seed) {
        mark->AddSameTypeNeighbors(match);
    }
    return match;
}

std::optional<Combination> RoundCombination(SimpleMark& mark) {
    // `mark` is the top left corner. Its right and lower links and the right piece's lower link
    // tie all four pieces to one type, so the bottom side needs no test.
    if (!mark.NeighborIsSameAndMatchable(Direction::Right) || !mark.NeighborIsSameAndMatchable(Direction::Down)) {
        return std::nullopt;
    }
    SimpleMark* right = mark.neighbors.FromDirection(Direction::Right);
    if (!right->NeighborIsSameAndMatchable(Direction::Down)) {
        return std::nullopt;
    }
    return Flooded(
        {&mark, right, right->neighbors.FromDirection(Direction::Down), mark.neighbors.FromDirection(Direction::Down)},
        Direction::None, true);
}

std::optional<Combination> RecursionCombination(SimpleMark& mark) {
    // Right and Down are enough because `FindMatch()` tries every piece as a start: a row of three
    // is found from its left end.
    for (const Direction along : {Direction::Right, Direction::Down}) {
        if (mark.TwoNeighborsIsSame(along)) {
            SimpleMark* next = mark.neighbors.FromDirection(along);
            return Flooded({&mark, next, next->neighbors.FromDirection(along)}, Direction::Right, false);
        }
    }
    return std::nullopt;
}

/// A Purrlark special takes a neighbour along, so that its blast has a type to take; without one it goes alone.
Combination FindAnyExtraMark(SimpleMark& special) {
    if (special.extraType == ExtraMarkType::Purrlark) {
        for (const Direction side : {Direction::Right, Direction::Down, Direction::Left}) {
            SimpleMark* partner = special.neighbors.FromDirection(side);
            // Two Purrlark specials together would make the `Combination` constructor throw, as
            // neither gives a type.
            if (partner != nullptr && partner->extraType != ExtraMarkType::Purrlark) {
                return Combination({&special, partner});
            }
        }
    }
    return Combination({&special});
}

} // namespace

bool CombinationFinder::CheckCombinations(MarkCollection& markCollection) {
    return GetCombination(markCollection, true).has_value();
}

std::optional<Combination> CombinationFinder::GetCombination(MarkCollection& markCollection, bool lightMode,
                                                             const Combination* exceptCombination) {
    auto match = FindMatch(markCollection, exceptCombination);
    if (match && !lightMode) {
        DoExtrasCombination(*match);
    }
    return match;
}

/// Single pieces and squares anywhere on the board come before any line.
std::optional<Combination> CombinationFinder::FindMatch(MarkCollection& markCollection,
                                                        const Combination* exceptCombination) const {
    // A match that only overlaps the exclusion still counts, since it brings at least one new
    // piece. That is what lets `GetAllCombinations()` end: each round enlarges the set, which the
    // board bounds.
    const auto isTaken = [=](const auto& found) { return exceptCombination && exceptCombination->Contains(found); };
    for (SimpleMark* mark : markCollection) {
        // Tests the piece itself, not its pair, so a special already in the exclusion is not taken
        // again for the sake of a partner left outside.
        if (auto single = FindSingleMatch(*mark); single && !isTaken(mark)) {
            return single;
        }
        if (auto square = RoundCombination(*mark); square && !isTaken(*square)) {
            return square;
        }
    }
    for (SimpleMark* mark : markCollection) {
        if (auto line = RecursionCombination(*mark); line && !isTaken(*line)) {
            return line;
        }
    }
    return std::nullopt;
}

std::optional<Combination> CombinationFinder::FindSingleMatch(SimpleMark& mark) const {
    if (FinalMode && mark.extraType != ExtraMarkType::None) {
        return FindAnyExtraMark(mark);
    }
    const bool isMadBomb = BombMadnessMode && mark.extraType == ExtraMarkType::Bomb;
    if (isMadBomb || (mark.isReadyToBreak && (mark.isBreakable || mark.isBubbled))) {
        return Combination({&mark});
    }
    return std::nullopt;
}

void CombinationFinder::DoExtrasCombination(Combination& combination) {
    // The order matters. The corner must be known before the special is made, and obstacles are
    // taken before the blasts spread, so this step adds those beside the match itself and not
    // those beside blasted pieces.
    combination.FindCorner();
    combination.MakeExtra(BombMadnessMode);
    combination.CreatePawEffect(*EffectManager::instance);
    combination.AppendTypes(ObstacleTypes);
    combination.UseExtra(true);
}

Combination CombinationFinder::GetAllCombinations(MarkCollection& markCollection) {
    Combination pass;
    while (const auto match = GetCombination(markCollection, false, &pass)) {
        match->MarkAsAbleToMakeInvertSub();
        pass.Append(*match);
    }
    // Applied once to the joined set, so a piece shared by two matches is not multiplied twice.
    pass.MultiplyCosts(Level::GetComboMultiplier());
    if (Level::ComboExtraRequest) {
        Level::ComboExtraRequestIndex = Random::Range(0, pass.Length());
        Level::ComboExtraRequestCounter = 0;
    }
    return pass;
}

bool CombinationFinder::BreakUpMatches(MarkCollection& markCollection, int maxTries,
                                       const std::function<void(SimpleMark&)>& redraw) {
    // Counts redraws: with `maxTries` of 2, two pieces are redrawn, and a match still found by the
    // third search returns false. With 0 the board is only checked.
    for (int tries = 0; const auto match = GetCombination(markCollection, true); ++tries) {
        if (tries >= maxTries) {
            return false;
        }
        redraw(*(*match)[Random::Range(0, match->Length())]);
    }
    return true;
}

void CombinationFinder::EnableBombMadnessMode(int stepCount) {
    BombMadnessMode = true;
    // Replaces any steps still left rather than adding to them.
    bombMadnessStepCount = stepCount;
}

bool CombinationFinder::DecrementStepCountForBombMadnessMode() {
    // A count of 3 returns true, true, then false; a count of 1 or less ends the mode at the first
    // call.
    if (--bombMadnessStepCount <= 0) {
        BombMadnessMode = false;
    }
    return BombMadnessMode;
}

} // namespace purrlark

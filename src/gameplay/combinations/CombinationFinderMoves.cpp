/*
 * Finds the swaps and taps that the player could make, without carrying them out. A piece is tried
 * as the start of a pair (pattern A) and as the filler of a gap (pattern B), and both build a
 * `Combination` through `MakeMove()`. `CheckPreCombinations()` only answers whether a move exists,
 * while `GetPreCombination()` returns one of a wanted kind. Classifying a move can lengthen it and
 * raise tutorial events, so a search may have effects beyond its result.
 */
#include "gameplay/combinations/CombinationFinder.h"

#include <array>

#include "board/marks/MarkCollection.h"
#include "board/marks/SimpleMark.h"
#include "engine/core/Random.h"
#include "features/tutorial/InteractiveTutorialSystem.h"

namespace purrlark {
namespace {

// `pieces` must list the two that stay first and the mover third, which is where
// `Combination::MovingIndex` points.
Combination MakeMove(std::vector<SimpleMark*> pieces, Direction swapDirection, PreComboFoundAlgorithm pattern) {
    Combination move(std::move(pieces));
    move.SwapDirection = swapDirection;
    move.FoundAlgorithm = pattern;
    return move;
}

bool CanSwap(const SimpleMark& mark, Direction direction) {
    const SimpleMark* partner = mark.neighbors.FromDirection(direction);
    return partner != nullptr && mark.isInteractive() && partner->isInteractive() && !mark.ThereIsWall(direction);
}

/// Pattern A: the moves that bring a third piece to the end of a pair that begins with `first`.
std::vector<Combination> CheckPreCombinationsPartA(SimpleMark& first) {
    std::vector<Combination> moves;
    for (const Direction along : DirectionMethods::All()) {
        if (!first.NeighborIsSameAndMatchable(along)) {
            continue;
        }
        SimpleMark* second = first.neighbors.FromDirection(along);
        // `target` is the place just past the pair, whose piece the third one replaces. No piece
        // there means no swap.
        const SimpleMark* target = second->neighbors.FromDirection(along);
        if (target == nullptr) {
            continue;
        }
        for (const Direction side : DirectionMethods::All()) {
            SimpleMark* third = target->neighbors.FromDirection(side);
            // Excluding `second` stops the pair from supplying its own third piece. The mover
            // travels opposite to `side`: with the pair in columns 1 and 2 and a like piece above
            // column 3, `side` is Up and the move is Down.
            if (third != second && first.TypeIsSameAndMatchable(third) && CanSwap(*target, side)) {
                moves.push_back(
                    MakeMove({&first, second, third}, DirectionMethods::Inverse(side), PreComboFoundAlgorithm::A));
            }
        }
    }
    return moves;
}

/// Pattern B: the first move, if any, by which `mark` fills the gap between two like pieces.
std::vector<Combination> CheckPreCombinationsPartB(SimpleMark& mark) {
    for (const Direction towards : {Direction::Up, Direction::Left, Direction::Right, Direction::Down}) {
        const SimpleMark* gap = mark.neighbors.FromDirection(towards);
        if (gap == nullptr) {
            continue;
        }
        // The two pieces lie across the direction of travel: for a move Up, they are left and
        // right of the gap.
        SimpleMark* one = gap->neighbors.FromDirection(DirectionMethods::Rotate90(towards));
        SimpleMark* other = gap->neighbors.FromDirection(DirectionMethods::RotateMinus90(towards));
        if (mark.TypeIsSameAndMatchable(one) && mark.TypeIsSameAndMatchable(other) && CanSwap(mark, towards)) {
            return {MakeMove({one, other, &mark}, towards, PreComboFoundAlgorithm::B)};
        }
    }
    return {};
}

/// The first move of that kind around the piece by one pattern. A bomb by itself counts under either.
std::optional<Combination> FindMoveOfKind(SimpleMark& mark, PreComboFoundAlgorithm pattern, PreComboType kind) {
    // This move holds a single piece, so `MovingIndex` must not be read from it.
    if (kind == PreComboType::OnlyBomb) {
        return mark.extraType == ExtraMarkType::Bomb ? std::optional(Combination({&mark})) : std::nullopt;
    }
    for (Combination& move :
         pattern == PreComboFoundAlgorithm::A ? CheckPreCombinationsPartA(mark) : CheckPreCombinationsPartB(mark)) {
        if (move.IsPreComboType(kind)) {
            return move;
        }
    }
    return std::nullopt;
}

/// A bomb can be tapped. A Purrlark special needs a partner for its clew.
bool IsMoveByItself(const SimpleMark& mark) {
    if (mark.extraType != ExtraMarkType::Purrlark) {
        return mark.extraType == ExtraMarkType::Bomb && mark.isInteractive();
    }
    // `CanSwap()` comes first because it rejects a missing neighbour, which the next test
    // dereferences.
    return !mark.isBlockType() && std::ranges::any_of(DirectionMethods::All(), [&](Direction side) {
        return CanSwap(mark, side) && !mark.neighbors.FromDirection(side)->isBlockType();
    });
}

/// Classifies what it finds, up to the first move of a wanted kind, for the events that this raises.
bool HasMoveAround(SimpleMark& mark, std::span<const PreComboType> wantedKinds) {
    if (IsMoveByItself(mark)) {
        return true;
    }
    std::vector<Combination> moves = CheckPreCombinationsPartA(mark);
    // Pattern B runs only when A found nothing, so a gap move is not classified for a piece that
    // also has a pattern A move.
    if (moves.empty()) {
        moves = CheckPreCombinationsPartB(mark);
    }
    for (Combination& move : moves) {
        if (move.IsAtLeastOnePreComboType(wantedKinds)) {
            break;
        }
    }
    return !moves.empty();
}

} // namespace

bool CombinationFinder::CheckPreCombinations(MarkCollection& markCollection) {
    // With no tutorial waiting, the search can stop at the first piece that has a move.
    if (!InteractiveTutorialSystem::WaitingForPreCombo) {
        return std::ranges::any_of(markCollection, [](SimpleMark* mark) { return HasMoveAround(*mark, {}); });
    }
    // Copies, because an event may start a tutorial, which changes the list and shuffles the collection.
    const std::vector<PreComboType> wantedKinds = InteractiveTutorialSystem::WaitingForPreComboTypes;
    bool hasMove = false;
    for (SimpleMark* mark : std::vector<SimpleMark*>(markCollection.begin(), markCollection.end())) {
        // `|=` calls `HasMoveAround()` even once a move is known, as `||` would not, so later
        // pieces can still raise their events.
        hasMove |= HasMoveAround(*mark, wantedKinds);
    }
    return hasMove;
}

std::optional<Combination> CombinationFinder::GetPreCombination(
    MarkCollection& markCollection, const std::optional<std::vector<SimpleMarkType>>& preferTypes,
    PreComboType hasPreComboType) {
    // The shuffle is what makes the choice random, since the first suitable hit is returned.
    markCollection.Mix();
    std::optional<Combination> lastFound;
    for (SimpleMark* mark : markCollection) {
        for (const auto pattern : {PreComboFoundAlgorithm::A, PreComboFoundAlgorithm::B}) {
            if (auto move = FindMoveOfKind(*mark, pattern, hasPreComboType)) {
                if (!preferTypes || move->ContainsAtLeastOneType(*preferTypes, true)) {
                    return move;
                }
                lastFound = std::move(move);
            }
        }
    }
    // The fallback to a move without a preferred type holds only when no kind was asked for; a
    // request for a given kind ends empty instead.
    return hasPreComboType == PreComboType::None ? lastFound : std::nullopt;
}

SimpleMark* CombinationFinder::GetCustomExtraMark(MarkCollection& markCollection, ExtraMarkType extraType,
                                                  bool randomStart) {
    const int count = markCollection.Count();
    const int start = randomStart ? Random::Range(0, count) : 0;
    // Wraps round the end, so no piece is read twice: 5 pieces from a start of 3 are read as 3, 4,
    // 0, 1, 2. An empty collection skips the loop and gives null.
    for (int offset = 0; offset < count; ++offset) {
        if (SimpleMark* mark = markCollection[(start + offset) % count]; mark->extraType == extraType) {
            return mark;
        }
    }
    return nullptr;
}

} // namespace purrlark

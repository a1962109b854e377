/*
 * Decides whether a possible move is of a wanted kind. The move holds two like pieces at 0 and 1,
 * the moving piece at MovingIndex and the direction it would go. IsPreComboType asks MatchesKind
 * and, on success, raises the tutorial's events. The tests are not pure queries: several add the
 * pieces they find to the move, and the bomb test also turns SwapDirection, so asking twice or in
 * another order can change the result.
 */
#include "gameplay/combinations/Combination.h"

#include "board/level/Level.h"
#include "board/marks/SimpleMark.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "gameplay/score/StepManager.h"

namespace purrlark {
namespace {

constexpr int FewStepsLeft = 5;

std::optional<GlobalEventType> EventOf(PreComboType type) {
    using enum GlobalEventType;
    switch (type) {
    case PreComboType::PreVoH: return PreComboForVoHFound;
    case PreComboType::PreVH: return PreComboForVHFound;
    case PreComboType::PrePL: return PreComboForPLFound;
    case PreComboType::PreBomb: return PreComboForBombFound;
    case PreComboType::WithBomb: return PreComboWithBombFound;
    case PreComboType::WithVoH: return PreComboWithVoHFound;
    case PreComboType::WithVH: return PreComboWithVHFound;
    case PreComboType::WithPL: return PreComboWithPLFound;
    case PreComboType::WithWaffle: return PreComboWithWaffle;
    case PreComboType::WithLightBox: return PreComboWithLightBox;
    case PreComboType::WithBox: return PreComboWithBox;
    case PreComboType::WithChain: return PreComboWithChain;
    case PreComboType::WithYogurt: return PreComboWithYogurt;
    case PreComboType::WithCoffee: return PreComboWithCoffee;
    case PreComboType::WithFodder: return PreComboWithFodder;
    default: return std::nullopt;
    }
}

SimpleMark* MatchingNeighbor(const SimpleMark& mark, Direction direction) {
    return mark.NeighborIsSameAndMatchable(direction) ? mark.neighbors.FromDirection(direction) : nullptr;
}

/// The like pieces that continue a filled gap's line at either end; each may be null.
std::array<SimpleMark*, 2> LineExtensions(const Combination& move) {
    if (move.FoundAlgorithm != PreComboFoundAlgorithm::B) {
        return {};
    }
    // Piece 0 has to lie on the Rotate90 side of the gap and piece 1 on the other, or the search
    // would turn inwards. With them at columns 3 and 5 around a gap at 4, it looks at columns 2
    // and 6.
    return {MatchingNeighbor(*move[0], DirectionMethods::Rotate90(move.SwapDirection)),
            MatchingNeighbor(*move[1], DirectionMethods::RotateMinus90(move.SwapDirection))};
}

} // namespace

SimpleMark* Combination::SwapPartner() const {
    return Length() > MovingIndex ? marks[MovingIndex]->neighbors.FromDirection(SwapDirection) : nullptr;
}

bool Combination::IsAtLeastOnePreComboType(std::span<const PreComboType> types) {
    // Stops at the first kind that fits, so the order of the list decides which event is raised
    // and which pieces are added.
    return std::ranges::any_of(types, [this](PreComboType type) { return IsPreComboType(type); });
}

bool Combination::IsPreComboType(PreComboType type) {
    if (Length() <= MovingIndex || !Level::level || !MatchesKind(type)) {
        return false;
    }
    // Goes out ahead of the ordinary coffee event, not in its place: with 5 steps left both are
    // raised, with 6 only the ordinary one.
    if (type == PreComboType::WithCoffee && StepManager::numSteps <= FewStepsLeft) {
        InteractiveTutorialSystem::GlobalEvents.Raise(GlobalEventType::PreComboWithCoffeeAndFewSteps);
    }
    if (const auto event = EventOf(type)) {
        InteractiveTutorialSystem::GlobalEvents.Raise(*event);
    }
    return true;
}

bool Combination::MatchesKind(PreComboType type) {
    // A move can earn a special only if the moving piece may carry one and has none yet. The With
    // kinds do not ask this.
    const bool canEarn = SwapingMarkIsExtraAble() && !SwapingMarkIsExtra();
    const auto holds = [this](ExtraMarkType kind) {
        return IfAny([kind](const SimpleMark& mark) { return mark.extraType == kind; });
    };
    using enum PreComboType;
    switch (type) {
    case None: return true;
    case PreVoH: return canEarn && IsPreVoH(true);
    case PreVH: return canEarn && IsPreVH();
    case PrePL: return canEarn && IsPrePL();
    case PreBomb: return canEarn && IsPreBomb(true);
    case WithBomb: return holds(ExtraMarkType::Bomb);
    case WithVoH: return holds(ExtraMarkType::VerticalExploder) || holds(ExtraMarkType::HorizontalExploder);
    case WithVH: return holds(ExtraMarkType::BothExploder);
    case WithPL: return holds(ExtraMarkType::Purrlark);
    case WithWaffle: return IsPreSub(SimpleMarkType::Waffle);
    case WithYogurt: return IsPreSub(SimpleMarkType::Yogurt);
    case WithLightBox: return IsTouching(SimpleMarkType::LightBox);
    case WithBox: return IsTouching(SimpleMarkType::Box);
    case WithCoffee: return IsTouching(SimpleMarkType::TimeMark);
    case WithFodder: return IsTouching(SimpleMarkType::Fodder);
    case WithChain: return IfAny(&SimpleMark::isChained);
    default: return false;
    }
}

bool Combination::SwapingMarkIsExtraAble() const {
    return Length() > MovingIndex && marks[MovingIndex]->isExtraAble();
}

bool Combination::SwapingMarkIsExtra() const {
    return Length() > MovingIndex && marks[MovingIndex]->extraType != ExtraMarkType::None;
}

bool Combination::IsPreVoH(bool butNotPL) {
    const auto [first, second] = LineExtensions(*this);
    // One extension makes a line of four. Two would make five, which butNotPL leaves to IsPrePL.
    if ((first == nullptr && second == nullptr) || (butNotPL && first != nullptr && second != nullptr)) {
        return false;
    }
    Add(first != nullptr ? first : second);
    return true;
}

bool Combination::IsPrePL() {
    const auto extensions = LineExtensions(*this);
    if (extensions[0] == nullptr || extensions[1] == nullptr) {
        return false;
    }
    Add(extensions);
    return true;
}

/// Where a second run of three would leave the target cell.
std::optional<Direction> Combination::CornerArmDirection() const {
    const SimpleMark* target = SwapPartner();
    if (FoundAlgorithm != PreComboFoundAlgorithm::A || target == nullptr) {
        return std::nullopt;
    }
    // True when the piece moves straight at the pair, as from column 0 to 1 with the pair at 2 and
    // 3; a second run can then leave to either side. When it comes in from the side, its old cell
    // lies behind it, so only the way ahead is left.
    const bool arrivesAlongPair = target == marks[1]->neighbors.FromDirection(DirectionMethods::Inverse(SwapDirection));
    const auto arms = arrivesAlongPair ? std::vector{DirectionMethods::Rotate90(SwapDirection),
                                                     DirectionMethods::RotateMinus90(SwapDirection)}
                                       : std::vector{SwapDirection};
    for (const Direction arm : arms) {
        // Compared with the moving piece's type, since the target itself will be swapped away.
        if (target->TwoNeighborsIsAndMatchable(arm, marks[MovingIndex]->type)) {
            return arm;
        }
    }
    return std::nullopt;
}

bool Combination::IsPreVH() {
    const auto arm = CornerArmDirection();
    if (arm) {
        SimpleMark* next = SwapPartner()->neighbors.FromDirection(*arm);
        Add(next);
        Add(next->neighbors.FromDirection(*arm));
    }
    return arm.has_value();
}

bool Combination::IsPreBomb(bool butNotVH) {
    if (FoundAlgorithm != PreComboFoundAlgorithm::A) {
        return false;
    }
    SimpleMark* fourth = MatchingNeighbor(*marks[0], DirectionMethods::Inverse(SwapDirection));
    // Contains rules out a move straight along the pair, where this neighbour is piece 1 itself.
    if (fourth == nullptr || Contains(fourth) || (butNotVH && CornerArmDirection())) {
        return false;
    }
    // In place of joining the line, the moving piece slides along it and closes the square.
    Add(fourth);
    // With piece 1 at (2,0), piece 0 at (3,0) and the mover at (1,-1), going up would make a line;
    // given a like piece at (3,-1), it goes right to (2,-1) instead. SwapPartner follows the new
    // direction from here on.
    SwapDirection = marks[1]->neighbors.GetDirectionTo(marks[0]);
    return true;
}

bool Combination::IsPreSub(SimpleMarkType subType) const {
    // The three cells the finished line will cover; the moving piece's present cell is not one of
    // them.
    const std::array line{marks[0], marks[1], SwapPartner()};
    return std::ranges::any_of(line, [=](const SimpleMark* mark) { return mark && mark->subType() == subType; });
}

bool Combination::IsTouching(SimpleMarkType neighborType) {
    const std::array wanted{neighborType};
    // Kept apart from the move, so that the answer rests on what is found here and not on pieces
    // the move already had.
    Combination touching;
    for (const SimpleMark* mark : {marks[0], marks[1], SwapPartner()}) {
        if (mark != nullptr) {
            touching.Append(mark->GetNearMarksOfType(wanted));
        }
    }
    Append(touching);
    return touching.Length() > 0;
}

} // namespace purrlark

/*
 * Works out which special a matched shape earns, which of its pieces receives it, and which
 * further pieces the specials in it take along. MakeExtra measures the shape and chooses the
 * holder, EarnedExtraType picks the special and CalculateAndSetExtraType places it. FindCorner has
 * to run before MakeExtra, which only reads CornerMark. UseExtra skips hot pieces, so a special
 * placed just before does not go off at once.
 */
#include "gameplay/combinations/Combination.h"

#include "board/marks/SimpleMark.h"
#include "features/tasks/DailyTasksManager.h"
#include "interface/sound/SoundSystem.h"

namespace purrlark {
namespace {

constexpr int SpecialShapeSize = 4;
constexpr int PurrlarkRunLength = 5;

/// The bend of an L or the joint of a T. The middle of a plus is neither.
bool IsCorner(const SimpleMark& mark) {
    const bool endsColumn = mark.TwoNeighborsIsSame(Direction::Down) || mark.TwoNeighborsIsSame(Direction::Up);
    const bool endsRow = mark.TwoNeighborsIsSame(Direction::Right) || mark.TwoNeighborsIsSame(Direction::Left);
    // A T joint ends one run and sits in the middle of another: with a column from (2,0) to (2,2)
    // and a row from (1,2) to (3,2), that is (2,2).
    return (endsColumn && (endsRow || mark.TwoSideNeighborsIsSame(Direction::Left))) ||
           (endsRow && mark.TwoSideNeighborsIsSame(Direction::Down));
}

template <class Predicate>
SimpleMark* FindFirst(const Combination& combination, Predicate matches) {
    const auto found = std::ranges::find_if(combination, [&](const SimpleMark* mark) { return matches(*mark); });
    return found != combination.end() ? *found : nullptr;
}

/// Where the player made the shape, or else where a falling piece did.
SimpleMark* FindHolder(const Combination& shape) {
    const auto wasSwapped = [](const SimpleMark& mark) { return mark.extraAble && (mark.isHot || mark.isExtraHot); };
    const auto hasFallen = [](const SimpleMark& mark) { return mark.extraAble && mark.isFalling; };
    SimpleMark* swapped = FindFirst(shape, wasSwapped);
    return swapped != nullptr ? swapped : FindFirst(shape, hasFallen);
}

} // namespace

int Combination::CalculateStraightLength() {
    if (marks.size() == 1) {
        return 1;
    }
    int longest = 0;
    // Walking only right and up is enough, since a run is seen whole from its left or lower end: a
    // run over columns 2 to 5 counts 4, 3, 2 and 1 from its four starts.
    for (SimpleMark* start : marks) {
        for (const Direction along : {Direction::Right, Direction::Up}) {
            SimpleMark* last = start;
            int count = 1;
            while (last->type == marksType && last->NeighborIsSameAndMatchable(along)) {
                last = last->neighbors.FromDirection(along);
                ++count;
            }
            // On a tie the first run found stays, and with it its direction, which later decides
            // the way a line exploder fires.
            if (count > longest) {
                longest = count;
                direction = along;
                LastStraightMark = last;
            }
        }
    }
    return std::max(longest, 1);
}

void Combination::FindCorner() {
    CornerMark = FindFirst(*this, IsCorner);
}

void Combination::MakeExtra(bool onlyBomb) {
    // Measured before the size check, so that straightLength is fresh even for a shape too small
    // to earn anything.
    SetStraightLength(CalculateStraightLength());
    if (Length() < SpecialShapeSize) {
        return;
    }
    if (CornerMark != nullptr && CornerMark->extraAble) {
        CalculateAndSetExtraType(*CornerMark, true, onlyBomb);
    } else if (straightLength >= SpecialShapeSize || isRound) {
        if (SimpleMark* holder = FindHolder(*this)) {
            CalculateAndSetExtraType(*holder, false, onlyBomb);
        }
    }
}

// The order of the tests is the ranking. Unless onlyBomb settles it, a corner with a run of five
// gives the Purrlark and one with a run of four the cross exploder.
ExtraMarkType Combination::EarnedExtraType(bool cornerMode, bool onlyBomb) const {
    if (onlyBomb) {
        return ExtraMarkType::Bomb;
    }
    if (straightLength >= PurrlarkRunLength) {
        return ExtraMarkType::Purrlark;
    }
    if (cornerMode) {
        return ExtraMarkType::BothExploder;
    }
    if (isRound) {
        return ExtraMarkType::Bomb;
    }
    // A line exploder fires across the run that made it.
    return direction == Direction::Right ? ExtraMarkType::VerticalExploder : ExtraMarkType::HorizontalExploder;
}

void Combination::CalculateAndSetExtraType(SimpleMark& holder, bool cornerMode, bool onlyBomb) {
    const ExtraMarkType earned = EarnedExtraType(cornerMode, onlyBomb);
    if (holder.extraType != ExtraMarkType::None) {
        // No longer hot, it fires what it carries in this pass, and takes the new special in place of dying.
        holder.isHot = false;
        holder.isExtraHot = false;
        holder.nextExtraType = earned;
    } else {
        if (onlyBomb && holder.type == SimpleMarkType::Special) {
            holder.type = SimpleMarkType::Brocolli;
        }
        holder.SetExtraType(earned, true);
        holder.CalculateExtraLivesCount();
        holder.isHot = true;
    }
    DailyTasksManager::instance->RegisterExtraMarks(earned);
    SoundSystem::instance->PlaySound(Sound::ExtraCreate);
}

void Combination::UseExtra(bool showFX, const SimpleMark* doNotShowEffectOnMark) {
    // By index and with the size read anew each time, because Append can grow marks during the
    // loop. Pieces added by one blast are visited too, so a special among them can fire in turn.
    for (std::size_t index = 0; index < marks.size(); ++index) {
        SimpleMark* mark = marks[index];
        if (mark->extraType != ExtraMarkType::None && !mark->isHot && !mark->isChained) {
            Append(mark->GetExtraCombination(marksType, showFX && mark != doNotShowEffectOnMark));
        }
    }
}

} // namespace purrlark

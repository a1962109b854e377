/*
 * Holds the pieces of the board, deals and retypes them, and answers searches over them. The
 * constructor takes the pieces from their pool, gives each a starting type, lays the level's
 * custom pieces over these and links the neighbours. Nearly all searches go through MarksWhich,
 * which returns a separate list in the collection's current order. That order matches the indexes
 * of the level's file only until Mix shuffles it. During play Step must run after each physics
 * step, and hasMovingMarks tells whether the board has settled.
 */
#include "board/marks/MarkCollection.h"

#include <fmt/core.h>

#include "board/ObjectsPool.h"
#include "data/WaitInstructions.h"
#include "data/debug/Exceptions.h"
#include "data/level/LevelSettings.h"
#include "data/utilities/ListExtensions.h"
#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "interface/sound/SoundSystem.h"

namespace purrlark {
namespace {

void ApplyPair(SimpleMark& mark, const MarkTypePair& pair) {
    mark.ChangeType(static_cast<SimpleMarkType>(pair.Type), false, false);
    mark.Thaw();
    mark.isChained = pair.isChained;
    mark.isStatic = pair.isStatic;
    mark.isBreakable = pair.isBreakable;
    mark.isBubbled = pair.isBubbled;
    mark.isFlagged = pair.isFlagged;
    // Worked out from the type, so it has to follow ChangeType.
    mark.extraAble = SimpleMark::ExtraAbleType(mark.type);
    if (pair.ExtraType != ExtraMarkType::None) {
        mark.SetExtraType(pair.ExtraType, true);
    }
}

// Counts the rows and columns an exploder stands for, so one that works both ways, or a wide one,
// is worth two plain ones.
int LinesClearedBy(ExtraMarkType extraType) {
    switch (extraType) {
    case ExtraMarkType::VerticalExploder:
    case ExtraMarkType::HorizontalExploder: return 1;
    case ExtraMarkType::BothExploder:
    case ExtraMarkType::VerticalExploderWide:
    case ExtraMarkType::HorizontalExploderWide: return 2;
    default: return 0;
    }
}

} // namespace

MarkCollection::MarkCollection(ObjectsPool& poolOfMarks, ObjectsPool& subMarksPool, ObjectsPool& placeHoldersPool,
                               const LevelSettings& levelSettings)
    : filteredSimpleTypeList(levelSettings.GetProcessFilteredSimpleTypeList()),
      probabilityModifiers(levelSettings.GetProbabilityModifiers()),
      icelist(levelSettings.GetIceList()) {
    const SimpleMark::TypeList startTypes = levelSettings.GetStartFilteredSimpleTypeList();
    const auto hasChance = [this](SimpleMarkType type) { return probabilityModifiers[ToIndex(type)] > 0; };
    // A draw needs at least one type with a weight above zero. Both lists are checked, since the
    // deal uses startTypes and later play uses filteredSimpleTypeList.
    if (std::ranges::none_of(startTypes, hasChance) || std::ranges::none_of(filteredSimpleTypeList, hasChance)) {
        throw NotProperInputDataException("usingMarks must give some type a chance both at the start and during play");
    }

    // Runs until the pool has no piece left, so the pool's size decides the number of pieces and
    // its order decides their indexes.
    while (const Object* piece = poolOfMarks.GetObject(true)) {
        SimpleMark& mark = *marks.emplace_back(piece->Get<SimpleMark>());
        mark.Initialize(*this, subMarksPool, placeHoldersPool);
        mark.ChangeType(SimpleMarkType::None, false, true, &startTypes);
    }
    // Custom types replace those just drawn, so this must follow the deal.
    ApplyCustomMarks(levelSettings.customTypeMarkIndexes, true);
    SetAllNeighbors();
}

void MarkCollection::ApplyCustomMarks(std::span<const MarkTypePair> customTypeMarkIndexes, bool makeSubMarks) {
    for (const MarkTypePair& pair : customTypeMarkIndexes) {
        const int length = pair.CellCount();
        // Subtracting from the count avoids the overflow that adding a large Index and length
        // could cause. With 64 pieces and Index 60, a length of 4 fits and a length of 5 throws.
        // Lines before the bad one have already been applied by then.
        if (pair.Index < 0 || length > Count() - pair.Index) {
            throw NotProperInputDataException(
                fmt::format("customTypeMarkIndexes: the line with Index {} reaches off the board", pair.Index));
        }
        for (SimpleMark* mark : std::span(marks).subspan(pair.Index, length)) {
            // The sign tells the two uses apart: 3 makes the piece itself type 3, while -3 puts a
            // submark of type 3 on it. Without makeSubMarks the negative lines are skipped.
            if (pair.Type >= 0) {
                ApplyPair(*mark, pair);
            } else if (makeSubMarks) {
                mark->MakeSub(static_cast<SimpleMarkType>(-pair.Type));
            }
        }
    }
}

void MarkCollection::CheckPostGenerateThings() {
    // The list is handed to CheckIsBubbled below, so entries from an earlier call must go first.
    bubbleMarks.clear();
    for (SimpleMark* mark : marks) {
        mark->CheckIsChained();
        mark->CheckIsStatic();
        mark->CheckIsBreakable();
        mark->CheckIsBubbled(bubbleMarks);
    }
}

void MarkCollection::Step() {
    for (SimpleMark* mark : marks) {
        mark->CheckMoving();
        if (mark->isMoving) {
            mark->CheckFalling();
        }
    }
    reserve.Step();
}

// All links are cleared before the first new one is made. In a single pass, a later piece's reset
// could undo a link that an earlier piece had just set.
void MarkCollection::SetAllNeighbors() {
    SetAllMarks([](SimpleMark& mark) { mark.neighbors.ResetNeighbors(); });
    SetAllMarks([](SimpleMark& mark) { mark.neighbors.SetNeighborsHalf(); });
}

// A piece that is sliding, or still checking whether to slide, counts as moving even while its
// isMoving is false; so do a busy reserve and unsettled physics.
bool MarkCollection::hasMovingMarks() const {
    return !Physics::IsAtRest() || reserve.IsBusy() || std::ranges::any_of(marks, [](const SimpleMark* mark) {
        return mark->isMoving || mark->isCheckingSlideProbability || mark->isMakingSlide;
    });
}

bool MarkCollection::HasType(SimpleMarkType type) const {
    return std::ranges::find(marks, type, &SimpleMark::type) != marks.end();
}

std::vector<SimpleMark*> MarkCollection::MarksWhich(const Predicate& predicate) const {
    std::vector<SimpleMark*> found = marks;
    // An empty predicate keeps every piece. The list is a copy, so callers may shuffle or sort it
    // without touching the board's order.
    std::erase_if(found, [&](const SimpleMark* mark) { return predicate && !predicate(*mark); });
    return found;
}

std::vector<SimpleMark*> MarkCollection::AllMarksOfType(SimpleMarkType type, const Predicate& additiveCondition) const {
    return MarksWhich(
        [&](const SimpleMark& mark) { return mark.type == type && (!additiveCondition || additiveCondition(mark)); });
}

Combination MarkCollection::AllMarks(const Predicate& additiveCondition) const {
    return Combination(MarksWhich(additiveCondition));
}

// Gives nullopt and not an empty Combination when nothing fits, so callers can test the result
// directly.
std::optional<Combination> MarkCollection::GetMarksWhich(const Predicate& predicate) const {
    Combination found;
    found.Add(MarksWhich(predicate));
    return found.Length() > 0 ? std::optional(found) : std::nullopt;
}

std::optional<Combination> MarkCollection::GetMarkWhich(const Predicate& predicate) const {
    const std::vector<SimpleMark*> found = MarksWhich(predicate);
    // Takes the first match in the current order, which changes after Mix.
    return found.empty() ? std::nullopt : std::optional(Combination({found.front()}));
}

SimpleMark* MarkCollection::GetRandomMark() const {
    return (*this)[Random::Range(0, Count())];
}

std::vector<SimpleMark*> MarkCollection::GetRandomMarksWhich(int count, const Predicate& predicate) const {
    std::vector<SimpleMark*> found = MarksWhich(predicate);
    Shuffle(found);
    // Asking for 5 when 3 fit gives 3, and a negative count gives none.
    found.resize(std::min<std::size_t>(found.size(), std::max(count, 0)));
    return found;
}

int MarkCollection::GetExtraMarksCount(ExtraMarkType extraMarkType) const {
    int count = 0;
    for (const SimpleMark* mark : marks) {
        // HorizontalExploder stands for all line exploders, counted in lines: one VerticalExploder
        // and one BothExploder make 1 + 2 = 3. Any other type counts only exact matches.
        count += extraMarkType == ExtraMarkType::HorizontalExploder ? LinesClearedBy(mark->extraType)
                                                                    : mark->extraType == extraMarkType;
    }
    return count;
}

// Heights within a row may differ in their last bits, so they are compared loosely.
std::vector<SimpleMark*> MarkCollection::SortMarksByPosition(std::vector<SimpleMark*> pieces) {
    std::ranges::stable_sort(pieces, [](const SimpleMark* first, const SimpleMark* second) {
        // Higher pieces come first, and within a row the left one: (2, 5) goes before (0, 4), and
        // (0, 5) before (2, 5).
        const Vec2 offset = second->Position() - first->Position();
        return std::abs(offset.y) > 0.001f ? offset.y < 0 : offset.x > 0;
    });
    return pieces;
}

void MarkCollection::ResetHot() {
    for (SimpleMark* mark : marks) {
        mark->isHot = false;
        mark->isExtraHot = false;
        mark->isFalling = false;
        mark->isFallingLast = false;
        mark->isBeaten = false;
    }
}

void MarkCollection::ResetSubGenerating() {
    SetAllMarks([](SimpleMark& mark) { mark.subGeneratingMark = false; });
}

void MarkCollection::ResetTemporarilyChangeable() {
    SetAllMarks([](SimpleMark& mark) { mark.isTemporarilyChangeable = false; });
}

void MarkCollection::RetypeAllMarks() {
    for (SimpleMark* mark : marks) {
        // A piece marked as temporarily changeable can be drawn again on the next shuffle whatever
        // isChangeAble says, until ResetTemporarilyChangeable ends the reshuffle.
        if (mark->isTemporarilyChangeable || mark->isChangeAble()) {
            mark->ChangeType(SimpleMarkType::None, false, true, nullptr, true);
        }
    }
}

void MarkCollection::SetAllExtraMarks(ExtraMarkType extraType) {
    for (SimpleMark* mark : marks) {
        if (mark->extraType != ExtraMarkType::None) {
            mark->SetExtraType(extraType, true);
        }
    }
}

void MarkCollection::SetFullMaterialToAllMarks() {
    SetAllMarks(&SimpleMark::SetFullMaterial);
}

void MarkCollection::FindBeatenAndBreakBreakable() {
    for (SimpleMark* mark : marks) {
        // Taking the flag away while reading it makes each beating count once.
        if (!std::exchange(mark->isBeaten, false)) {
            continue;
        }
        // A blow also reaches the piece underneath, which is null when there is none. Pieces are
        // only marked here as ready to break.
        for (SimpleMark* struck : {mark, mark->neighbors.Bottom}) {
            if (struck != nullptr && struck->isBreakable) {
                struck->isReadyToBreak = true;
            }
        }
    }
}

void MarkCollection::MakeRandomExtra(int count, std::span<const ExtraMarkType> extraTypes) {
    // A count larger than the board adds nothing at all, not as many as would fit.
    if (count <= 0 || count > Count() || extraTypes.empty()) {
        return;
    }
    // Reorders the collection itself, so afterwards an index no longer leads to the same cell.
    // Walking the shuffled order makes the choice random without picking a piece twice; if too few
    // pieces qualify, fewer extras are made.
    Mix();
    for (SimpleMark* mark : marks) {
        if (count > 0 && mark->extraAble && mark->extraType == ExtraMarkType::None) {
            mark->SetExtraType(extraTypes[RandomIndex(extraTypes, Random::Play())], true);
            --count;
        }
    }
}

void MarkCollection::Mix() {
    Shuffle(marks);
}

void MarkCollection::CheckSlidePointOnStaticMarks() {
    // Works from the top row down. Every slide point is switched off before the first is
    // rechecked, so no recheck meets one left over from the old layout.
    const std::vector<SimpleMark*> fixed = SortMarksByPosition(MarksWhich(&SimpleMark::isStatic));
    std::ranges::for_each(fixed, &SimpleMark::DisableSlidePoint);
    std::ranges::for_each(fixed, &SimpleMark::RecheckSlidePoint);
}

Routine MarkCollection::StartFlyOfBubbles() {
    // Shared by all the bubbles of this flight: its value is above zero while any is still in the
    // air. If none takes off, both the sound and the waiting are skipped.
    const Container<int> flying;
    for (SimpleMark* bubble : bubbleMarks) {
        bubble->StartBubbleFly(flying);
    }
    if (flying.Value() > 0) {
        SoundSystem::instance->PlaySoundUnscaled(Sound::BubbleFlight);
    }
    while (flying.Value() > 0) {
        co_await WaitInstructions::WaitForChecking;
    }
    // Has to wait for the last landing, because the slide points depend on where the pieces have
    // ended up.
    CheckSlidePointOnStaticMarks();
}

} // namespace purrlark

/*
 * Carries out what a tutorial step asks of the board: which pieces answer the player, which cells
 * show through the overlay, and where the hand points. SetBlockMarksMode stores a mode and applies
 * it at once if swiping is possible; otherwise IsWaitingForMarksBlockProcess keeps it pending.
 * Applying a mode turns it into a Combination, frees and reveals pieces by it, and hands the same
 * Combination to the hand effect if one is waiting. When the pieces a mode needs cannot be found,
 * the tutorial is finished instead.
 */
#include "board/level/Level.h"

#include <limits>

#include "board/marks/MarkCollection.h"
#include "board/marks/SimpleMark.h"
#include "data/LayerMasks.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "features/supercats/SuperCatAbilityManager.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "gameplay/bar/Bar.h"
#include "gameplay/input/SwipeControl.h"
#include "gameplay/score/StepManager.h"

namespace purrlark {
namespace {

using enum TutorialBlockMarksType;

/// What a mode leaves the player to do with its selection.
enum class Access { Nothing, Look, Touch, Move };

Access AccessOf(TutorialBlockMarksType mode) {
    switch (mode) {
    case BlockAll:
    case BlockAllNoMask: return Access::Nothing;
    case BlockAllButShowHoneyMarks:
    case BlockAllButShowYogurtSubMarks:
    case BlockAllButShowCustomMarks: return Access::Look;
    case BlockAllButBomb:
    case BlockAllButLastSwapped:
    case BloclAllButLastSwappedWhichIsBomb:
    case BlockAllButCustomMarks:
    // Pair puts both pieces of the swap into the selection, so freeing the whole selection is
    // enough for these two modes.
    case BlockAllPLPreCombo:
    case BlockAllButPreComboWithCake:
    case BlockNothingButMask: return Access::Touch;
    // The pre-combination modes without a case above end here, and so would a new enumerator.
    // Their selection must have a swap partner.
    default: return Access::Move;
    }
}

void Free(SimpleMark& mark) {
    mark.isNotBlocking = true;
}

void Reveal(SimpleMark& mark) {
    mark.SetMaskActive(true);
}

// The order of the arguments matters: SwapDirection leads from the first piece to the second, and
// the hand effect is given that direction.
Combination Pair(SimpleMark& mark, SimpleMark& partner) {
    Combination pair;
    pair.Add(&mark);
    pair.Add(&partner);
    pair.SwapDirection = mark.neighbors.GetDirectionTo(&partner);
    return pair;
}

} // namespace

PreComboType Level::GetPreComboType(TutorialBlockMarksType mode) {
    switch (mode) {
    case BlockAllButPreComboForBomb: return PreComboType::PreBomb;
    case BlockAllButPreComboForVoH: return PreComboType::PreVoH;
    case BlockAllButPreComboForVH: return PreComboType::PreVH;
    case BlockAllButPreComboForPL: return PreComboType::PrePL;
    case BlockAllButPreComboWithBomb: return PreComboType::WithBomb;
    case BlockAllButPreComboWithVoH: return PreComboType::WithVoH;
    case BlockAllButPreComboWithVH: return PreComboType::WithVH;
    case BlockAllButBomb: return PreComboType::OnlyBomb;
    case BlockAllButPreComboWithWaffle: return PreComboType::WithWaffle;
    case BlockAllButPreComboWithYogurt: return PreComboType::WithYogurt;
    case BlockAllButPreComboWithChain: return PreComboType::WithChain;
    case BlockAllButPreComboWithLightBoxes: return PreComboType::WithLightBox;
    case BlockAllButPreComboWithBoxes: return PreComboType::WithBox;
    case BlockAllButPreComboWithCoffee: return PreComboType::WithCoffee;
    case BlockAllButPreComboWithFodder: return PreComboType::WithFodder;
    // BlockAllButPreCombo and BlockAllButPreComboAndCustom name no special type, so both give
    // None.
    default: return PreComboType::None;
    }
}

void Level::SetBlockMarksMode(TutorialBlockMarksType mode) {
    // Going from one mode to another first undoes the old one, or its open holes and locked pieces
    // would mix with the new. From None to BlockAll there is nothing to undo and this is skipped,
    // while setting None always cleans up.
    if (mode == None || MarksBlockMode != None) {
        markCollection->SetAllMarks(Free);
        SetMarkMaskObjectActive(false);
        SetMarkMasksActive(false);
        SwipeControlSetActive(true);
    }
    MarksBlockMode = mode;
    IsWaitingForMarksBlockProcess = mode != None;
    // If swiping is not possible yet, the flag stays set and the mode remains to be applied later
    // through ApplyBlockMode.
    if (IsWaitingForMarksBlockProcess && swipeControl->isPlayable) {
        ApplyBlockMode();
    }
}

void Level::ApplyBlockMode() {
    IsWaitingForMarksBlockProcess = false;
    // A mode that gives no selection leaves IsWaitingForHandEffect set, so the hand waits for a
    // later mode that has one.
    if (const auto selection = ProcessMarksBlockMode(); selection && IsWaitingForHandEffect) {
        ProcessHandEffectMode(*selection);
    }
}

std::optional<Combination> Level::ProcessMarksBlockMode() {
    const Access access = AccessOf(MarksBlockMode);
    if (access == Access::Nothing) {
        SwipeControlSetActive(false);
        // BlockAll shows the overlay without opening a hole in it; BlockAllNoMask only stops the
        // swipes.
        SetMarkMaskObjectActive(MarksBlockMode == BlockAll);
        return std::nullopt;
    }
    auto selection = SelectForBlockMode();
    // Ending the tutorial here keeps the player from facing a locked board with no piece to use.
    // The partner is checked now because the Move branch below dereferences it.
    if (!selection || (access == Access::Move && selection->SwapPartner() == nullptr)) {
        InteractiveTutorialSystem::instance->FinishTutorial();
        return std::nullopt;
    }

    SwipeControlSetActive(access != Access::Look);
    // In the Look modes swiping is off as a whole, so the locks of single pieces are left as they
    // are.
    if (access != Access::Look) {
        markCollection->SetAllMarks([](SimpleMark& mark) { mark.isNotBlocking = false; });
    }
    if (access == Access::Touch) {
        selection->SetAllMarks(Free);
    } else if (access == Access::Move) {
        // Only the two pieces of the swap are freed; the rest of the match is shown but stays
        // locked. With three pieces selected and a partner outside them, four holes open and two
        // pieces can be moved.
        Free(*(*selection)[Combination::MovingIndex]);
        Free(*selection->SwapPartner());
        Reveal(*selection->SwapPartner());
    }
    selection->SetAllMarks(Reveal);
    // The flagged pieces are shown as well but not freed, so they can be seen and not swapped
    // unless they belong to the pair.
    if (MarksBlockMode == BlockAllButPreComboAndCustom) {
        for (SimpleMark* mark : markCollection->MarksWhich(&SimpleMark::isFlagged)) {
            Reveal(*mark);
        }
    }
    SetMarkMaskObjectActive(true);
    return selection;
}

std::optional<Combination> Level::SelectForBlockMode() {
    // If this is null no piece compares equal to it, the selection comes out empty, and the
    // tutorial ends.
    const SimpleMark* lastSwapped = swipeControl->GetLastSwappedMark();
    switch (MarksBlockMode) {
    case BlockAllButLastSwapped:
        return markCollection->GetMarkWhich([=](const SimpleMark& mark) { return &mark == lastSwapped; });
    case BloclAllButLastSwappedWhichIsBomb:
        return markCollection->GetMarkWhich(
            [=](const SimpleMark& mark) { return &mark == lastSwapped && mark.extraType == ExtraMarkType::Bomb; });
    case BlockAllButCustomMarks:
    case BlockAllButShowCustomMarks: {
        std::optional<Combination> flagged = markCollection->GetMarksWhich(&SimpleMark::isFlagged);
        if (flagged) {
            // The flagged pieces are no swap, so the hand effect must not be given a direction.
            flagged->SwapDirection = Direction::None;
        }
        return flagged;
    }
    case BlockAllButShowHoneyMarks: return markCollection->GetMarksWhich(&SimpleMark::HasInvertSub);
    case BlockAllButShowYogurtSubMarks:
        return markCollection->GetMarksWhich(
            [](const SimpleMark& mark) { return mark.subType() == SimpleMarkType::Yogurt; });
    // An empty predicate lets every piece through, so the whole board is freed and revealed.
    case BlockNothingButMask: return markCollection->GetMarksWhich({});
    case BlockAllPLPreCombo: return GetBestPLPreCombo();
    case BlockAllButPreComboWithCake: return GetCakePreCombo();
    default: return GetPreCombination(std::nullopt, GetPreComboType(MarksBlockMode));
    }
}

// The piece comes from the board and its partner from the bar's choice among the neighbours that
// qualify. The bar is asked only when there is at least one.
std::optional<Combination> Level::GetBestPLPreCombo() {
    SimpleMark* purrlark = GetCustomExtraMark(ExtraMarkType::Purrlark, false);
    if (purrlark == nullptr) {
        return std::nullopt;
    }
    const auto partners = purrlark->GetNeighborsWhich(&SimpleMark::isApplyForPurrlarkBonus);
    if (partners.empty()) {
        return std::nullopt;
    }
    return Pair(*purrlark, bar->FindBestMarkForVisitors({partners.begin(), partners.end()}));
}

// The first cake with a growing neighbour wins, in the collection's order; cakes without one are
// passed over.
std::optional<Combination> Level::GetCakePreCombo() const {
    for (SimpleMark* cake : markCollection->AllMarksOfType(SimpleMarkType::Cake)) {
        if (SimpleMark* partner = cake->GetNeighborWhich(&SimpleMark::isGrowing)) {
            return Pair(*cake, *partner);
        }
    }
    return std::nullopt;
}

void Level::SetMarkMaskObjectActive(bool value) {
    InteractiveTutorialSystem::instance->SetMarkMaskActive(value);
}

// Goes through the cells themselves and not the pieces, so a hole also closes where its piece has
// since left. Each collider on this layer must have a SpriteMask beside it.
void Level::SetMarkMasksActive(bool value) {
    for (const Collider* cell : Physics::OverlapAreaAll(Camera::WorldBounds, LayerMasks::cellMaskLayer)) {
        cell->object().Get<SpriteMask>()->SetEnabled(value);
    }
}

// The request is used up when a mode is next applied with a selection. On a playable board it must
// therefore come before SetBlockMarksMode, or the hand appears only with the following mode.
void Level::SetHandEffectMode(HandEffectMode mode) {
    if (mode == HandEffectMode::None || handEffectMode != HandEffectMode::None) {
        InteractiveTutorialSystem::instance->DeactivateHandEffect();
    }
    IsWaitingForHandEffect = true;
    handEffectMode = mode;
}

void Level::ProcessHandEffectMode(const Combination& selection) {
    IsWaitingForHandEffect = false;
    if (handEffectMode != HandEffectMode::None) {
        InteractiveTutorialSystem::instance->ShowHandEffectOnMark(handEffectMode, selection, selection.SwapDirection);
    }
}

void Level::HideStepCounter() {
    StepManager::HideStepCounter();
}

void Level::EnableInfiniteStepsMode() {
    StepManager::SetSteps(std::numeric_limits<int>::max());
}

void Level::SetAbilityFillingSpeedMultiplier(float value) {
    superCatAbilityManager->SetAbilityFillingSpeedMultiplier(value);
}

} // namespace purrlark

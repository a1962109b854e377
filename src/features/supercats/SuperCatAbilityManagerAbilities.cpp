/*
 * Holds the effects of the single abilities, each started from UseAbility. Some act on the board
 * straight away, with pieces drawn at random where needed. Others come in two parts: the first
 * opens a choice with a filter and registers the second, which receives the chosen pieces. Swaps
 * may be refused, so they go through WaitForAndFinishOrNotAllow. The amounts come from the
 * super-cat settings.
 */
#include "features/supercats/SuperCatAbilityManager.h"

#include "board/level/Level.h"
#include "board/marks/MarkCollection.h"
#include "data/types/MarkEffectType.h"
#include "engine/core/Random.h"
#include "features/supercats/SuperCatAbilityButton.h"
#include "features/supercats/SuperCatSystem.h"
#include "gameplay/input/SwipeControl.h"
#include "interface/effects/EffectManager.h"

namespace purrlark {
namespace {

const SuperCatSettings& Settings() {
    return SuperCatSystem::instance->settings;
}

/// A piece that is a special already is passed over: the player earned it, and it may be the board's only move.
void MakeSpecials(ExtraMarkType (*drawKind)()) {
    const auto isPlain = [](const SimpleMark& mark) {
        return mark.isExtraAble() && mark.extraType == ExtraMarkType::None;
    };
    // One count serves both abilities that call this, so changing Helga's number also changes how
    // many bombs Ivan sets.
    for (SimpleMark* mark : Level::level->markCollection->GetRandomMarksWhich(Settings().helgaMarksCount, isPlain)) {
        // The kind is drawn anew for each piece, so one use can mix kinds.
        mark->SetExtraType(drawKind(), true);
        EffectManager::instance->ShowMarkEffect(mark->Position(), MarkEffectType::SwapPlaces);
    }
}

} // namespace

void SuperCatAbilityManager::UseSwitch2MarksAbilityPart1() {
    Level::level->EnableMarkChooseMode(2, false, false, [](const SimpleMark& mark) { return !mark.isStatic; });
    SwipeControl::OnMarksChosenInMarkChooseMode.Add(this, &SuperCatAbilityManager::UseSwitch2MarksAbilityPart2);
}

// Reads two entries without a check, relying on the 2 asked for in the first part; the two numbers
// must change together.
void SuperCatAbilityManager::UseSwitch2MarksAbilityPart2(const Marks& marks) {
    marks[0]->isHot = marks[1]->isHot = true;
    const Container<bool> success;
    // The same container goes to the swap, which is to report its outcome there, and to the
    // waiting routine, which reads it. Two separate ones would lose the answer.
    StartRoutine(WaitForAndFinishOrNotAllow(Level::level->SwitchMarks(marks[0], marks[1], success), success));
}

void SuperCatAbilityManager::UseExplodeRandomMarksAbility() {
    const auto canBurst = [](const SimpleMark& mark) { return !mark.isGrowing() && !mark.isPackage(); };
    Marks marks = Level::level->markCollection->GetRandomMarksWhich(Settings().williamMarksCount, canBurst);
    // The routine is started, not awaited: UseAbility returns true directly afterwards and the
    // button empties without waiting for the bursts.
    StartRoutine(Level::level->swipeControl->WilliamExplodeMarks(std::move(marks)));
}

void SuperCatAbilityManager::UseShuffleMarksAbility() {
    StartRoutine(Level::level->FridgeRetypingCoroutine(false));
}

void SuperCatAbilityManager::UseSwitchRowsAbilityPart1() {
    Level::level->EnableMarkChooseMode(2, true, true, {});
    SwipeControl::OnMarksChosenInMarkChooseMode.Add(this, &SuperCatAbilityManager::UseSwitchRowsAbilityPart2);
}

void SuperCatAbilityManager::UseSwitchRowsAbilityPart2(const Marks& marks) {
    // The order of choosing matters: the first piece names the row to move, the second just the
    // direction. Heights 3 then 5 give Up, 5 then 3 give Down, and equal heights count as Down.
    const Direction direction = marks[1]->Position().y > marks[0]->Position().y ? Direction::Up : Direction::Down;
    const Container<bool> success;
    StartRoutine(WaitForAndFinishOrNotAllow(Level::level->SwitchRows(marks[0], direction, success), success));
}

void SuperCatAbilityManager::UseRandomBonusOnRandomMarkAbility() {
    Level::level->UseRandomBonusOnRandomMark(Settings().emmaAbilityProbabilityCurve);
}

void SuperCatAbilityManager::UseAngledExploderAbilityPart1() {
    Level::level->EnableMarkChooseMode(1, false, false, &SimpleMark::isApplyForPawBonus);
    SwipeControl::OnMarksChosenInMarkChooseMode.Add(this, &SuperCatAbilityManager::UseAngledExploderAbilityPart2);
}

void SuperCatAbilityManager::UseAngledExploderAbilityPart2(const Marks& marks) {
    StartRoutine(Level::level->swipeControl->UseAngledExploder(marks[0]));
    // Nothing here reports a refusal, so the button is finished as soon as the routine has been
    // started, without the wait that the swaps need.
    abilityButton->FinishAbility();
}

void SuperCatAbilityManager::UseEnableBotAbility() {
    Level::level->EnableBotFor(Settings().mileyCountStepsForBot);
}

void SuperCatAbilityManager::UseSetRandomBombAbility() {
    MakeSpecials([] { return ExtraMarkType::Bomb; });
}

void SuperCatAbilityManager::UseSetRandomVorHAbility() {
    // A draw of 0.7 gives a horizontal exploder and 0.2 a vertical one; exactly 0.5 is vertical
    // too.
    MakeSpecials(
        [] { return Random::Value() > 0.5f ? ExtraMarkType::HorizontalExploder : ExtraMarkType::VerticalExploder; });
}

} // namespace purrlark

/*
 * Carries out the special actions that change a level in play: a random booster, modes that last
 * some steps, picking pieces, and exchanging pieces or rows. Picking and exchanging are left to
 * swipeControl, but an exchange is wrapped in Rearrange(), which starts the checking loop
 * afterwards. The modes set a flag or a count here that the level counts down later.
 */
#include "board/level/Level.h"

#include <stdexcept>

#include "board/marks/MarkCollection.h"
#include "board/marks/SimpleMark.h"
#include "engine/core/Random.h"
#include "gameplay/combinations/CombinationFinder.h"
#include "gameplay/input/SwipeControl.h"
#include "gameplay/score/ScoreManager.h"

namespace purrlark {

void Level::UseRandomBonusOnRandomMark(const Curve& probabilityCurve) {
    // A random number is read off the curve and rounded to a booster's number, so a curve value of
    // 1.6 gives 2. A number outside Bomb to Paw throws before a piece is touched.
    const auto booster = static_cast<BonusType>(RoundToInt(probabilityCurve.Evaluate(Random::Value())));
    if (booster < BonusType::Bomb || booster > BonusType::Paw) {
        throw std::out_of_range(
            "Неверная настройка кривой вероятности распределения типов бонусов для способности "
            "кота-помощника Эммы!");
    }
    const auto accepts = [booster](const SimpleMark& mark) { return SwipeControl::BonusAppliesTo(booster, mark); };
    for (SimpleMark* target : markCollection->GetRandomMarksWhich(1, accepts)) {
        swipeControl->UseCustomBonus(booster, *target);
    }
}

void Level::EnableBotFor(int stepCount) {
    // The new count replaces what was left of an earlier one. If the input is closed, no step is
    // used up yet and the request is made again when the board settles.
    stepCountForTemporaryBotMode = stepCount;
    TryToRequestAutoPlayStep();
}

void Level::EnableMarkChooseMode(int markCount, bool onlyAdjacentByRow, bool chooseWholeRow,
                                 std::function<bool(const SimpleMark&)> markPredicate) {
    swipeControl->EnableMarkChooseMode(markCount, onlyAdjacentByRow, chooseWholeRow, std::move(markPredicate));
}

void Level::DisableMarkChooseMode() {
    swipeControl->DisableMarkChooseMode();
}

Routine Level::SwitchRows(SimpleMark* markFromFirstRow, Direction direction, Container<bool> successContainer) {
    return Rearrange(swipeControl->SwitchRows(markFromFirstRow->GetAllMarksFromRow(), direction, successContainer));
}

Routine Level::SwitchMarks(SimpleMark* markOne, SimpleMark* markTwo, Container<bool> successContainer) {
    return Rearrange(swipeControl->SwitchMarks(markOne, markTwo, successContainer));
}

/// The input stays closed until the loop has removed the matches that the exchange made.
Routine Level::Rearrange(Routine exchange) {
    OffPlayable();
    co_await exchange;
    StartMoveChecking();
}

void Level::EnableMultiplyingScoreFor(float multiplier, int stepCount) {
    // CountDownModes() counts the steps down only while this flag is set.
    scoreMultiplyingIsEnabled = true;
    scoreManager->EnableMultiplyingScoreFor(multiplier, stepCount);
}

void Level::EnableBombMadnessFor(int stepCount) {
    BombMadnessModeIsEnabled = true;
    combinationFinder->EnableBombMadnessMode(stepCount);
    markCollection->SetAllExtraMarks(ExtraMarkType::Bomb);
    OffPlayable();
    StartMoveChecking();
}

bool Level::AllCellsHasMarks() const {
    // An empty collection gives true.
    return std::ranges::all_of(*markCollection,
                               [](const SimpleMark* mark) { return DirectionMethods::PointHasCell(mark->Position()); });
}

} // namespace purrlark

/*
 * Plays final mode in numbers alone: it starts from the specials on the running level's board,
 * then for each leftover move adds fixed points and, by chance, those of a match. That chance
 * grows with the board's places and shrinks with the number of foods. Matches and the specials
 * they set off are drawn from Random, so two calls with the same arguments can differ.
 */
#include "testing/FinalModePredictor.h"

#include "board/level/Level.h"
#include "board/marks/MarkCollection.h"
#include "data/level/LevelSettings.h"
#include "data/settings/CommonSettings.h"
#include "engine/core/Random.h"
#include "testing/ComplexityCalculator.h"

namespace purrlark {
namespace {

constexpr int BombPieces = 8;
/// The level on which every leftover move is taken to make a match: a full 9 x 9 board with seven foods.
constexpr float ReferencePlaces = ComplexityCalculator::MaxPreComboPlaces;
constexpr float ReferenceFoods = 7;
/// Beyond this many moves, as a tutorial's unlimited ones would be, the simulation stops.
constexpr int MaxSteps = 10'000;

struct Points {
    int piece;
    int line;
    int bomb;
    int clew;
};

// About one match of four in seven sets off a special; a second draw splits those evenly between a
// line and a bomb.
int DrawMatchOfFour(const Points& points) {
    if (Random::Value() >= 0.143f) {
        return 0;
    }
    return Random::Value() > 0.5f ? points.line : points.bomb;
}

int DrawMatchOfFive(const Points& points) {
    // One draw is held against rising limits, so each share is the gap between two of them: 6.7%
    // clew, 20% bomb, 26.3% line, otherwise nothing.
    const float draw = Random::Value();
    if (draw <= 0.067f) {
        return points.clew;
    }
    if (draw <= 0.267f) {
        return points.bomb;
    }
    return draw <= 0.53f ? points.line : 0;
}

/// A match, with whatever special it sets off.
int DrawMatch(const Points& points) {
    const float draw = Random::Value();
    if (draw <= 0.1f) {
        return 5 * points.piece + DrawMatchOfFive(points);
    }
    return draw <= 0.4f ? 4 * points.piece + DrawMatchOfFour(points) : 3 * points.piece;
}

int PointsOnBoard(const Points& points) {
    if (!Level::level) {
        return 0;
    }
    const MarkCollection& marks = *Level::level->markCollection;
    return marks.GetExtraMarksCount(ExtraMarkType::HorizontalExploder) * points.line +
           marks.GetExtraMarksCount(ExtraMarkType::Bomb) * points.bomb +
           marks.GetExtraMarksCount(ExtraMarkType::Purrlark) * points.clew;
}

} // namespace

int FinalModePredictor::GetFinalModePredictedScore(const LevelSettings& levelSettings,
                                                   const CommonSettings& commonSettings, int stepsLeft) {
    const Points points{.piece = commonSettings.DefaultSimpleMarkCost,
                        .line = GetGeomScore(levelSettings, commonSettings),
                        .bomb = BombPieces * commonSettings.DefaultSimpleMarkCost,
                        .clew = GetClewScore(levelSettings, commonSettings)};
    const auto places = static_cast<float>(ComplexityCalculator::CalculatePreComboPlacesCount(levelSettings));
    // At least one, since the chance below divides by it.
    const auto foods = std::max(static_cast<float>(levelSettings.GetProcessFilteredSimpleTypeList().size()), 1.0f);
    // A full board with 14 foods gives 0.5. With 5 foods it gives 1.4, and anything from 1 up
    // means a match on each move.
    const float matchChance = (places / ReferencePlaces) / (foods / ReferenceFoods);

    int total = PointsOnBoard(points);
    // With zero or fewer steps left, only the specials on the board count.
    for (int step = 0; step < std::min(stepsLeft, MaxSteps); ++step) {
        total += commonSettings.DefaultExtraSimpleMarkCost + points.line;
        if (Random::Value() < matchChance) {
            total += DrawMatch(points);
        }
    }
    return total;
}

int FinalModePredictor::GetGeomScore(const LevelSettings& levelSettings, const CommonSettings& commonSettings) {
    // A count of 81 at 10 points each gives 9 * 10 = 90.
    return ToInt(std::sqrt(levelSettings.GetMarksCount()) * commonSettings.DefaultSimpleMarkCost);
}

int FinalModePredictor::GetClewScore(const LevelSettings& levelSettings, const CommonSettings& commonSettings) {
    const int foods = std::max(static_cast<int>(levelSettings.usingMarks.size()), 1);
    // The whole-number division comes first and drops the remainder: 81 marks over 7 foods give
    // 11, which at 10 points each is 110.
    return levelSettings.GetMarksCount() / foods * commonSettings.DefaultSimpleMarkCost;
}

} // namespace purrlark

/*
 * Turns a text sketch into a level on a known board and reads what moves do to it. Open lays the
 * sketch over the background, makes a piece of each cell's word and hands the settings to
 * LevelGenerator through a hook, which has to be set before the level opens. Move and Boost then
 * play through script commands. The methods that read the board or the score look at the current
 * level, so they need Open first.
 */
#include "support/SketchedLevelTest.h"

#include <sstream>

#include "board/level/Level.h"
#include "board/level/LevelGenerator.h"
#include "board/marks/MarkCollection.h"
#include "board/marks/SimpleMark.h"
#include "gameplay/bar/Bar.h"
#include "gameplay/boosters/BonusManager.h"
#include "gameplay/input/SwipeControl.h"
#include "gameplay/score/ScoreManager.h"
#include "gameplay/score/StepManager.h"
#include "lab/BoardView.h"
#include "lab/LevelControl.h"

namespace purrlark {
namespace {

constexpr int Side = 9;

// The first character's place in TypeLetters is the piece's type, and a later sign's place in
// SpecialSigns is its special. Signs add up: "k#^" is a k that is both chained and breakable.
MarkTypePair ReadPiece(std::string_view sketch, int cell) {
    MarkTypePair piece{.Index = cell, .Type = static_cast<int>(BoardView::TypeLetters.find(sketch.front()))};
    for (const char sign : sketch.substr(1)) {
        if (const auto kind = BoardView::SpecialSigns.find(sign); kind != std::string_view::npos) {
            piece.ExtraType = static_cast<ExtraMarkType>(kind);
        }
        piece.isChained |= sign == '#';
        piece.isBreakable |= sign == '^';
        piece.isBubbled |= sign == 'o';
        piece.isStatic |= sign == '=';
    }
    return piece;
}

/// Neighbouring columns share no food, and each alternates between two.
std::vector<std::string> Background() {
    std::vector<std::string> cells;
    for (int cell = 0; cell < Side * Side; ++cell) {
        // Even columns alternate b and c, odd ones r and m: row 1, column 1 gives 1 * 2 + 1 = 3,
        // an m.
        cells.emplace_back(1, "bcrm"[cell % Side % 2 * 2 + cell / Side % 2]);
    }
    // Moving the k of column 8 to column 7 completes 5, 6 and 7.
    for (const int col : {5, 6, 8}) {
        cells.at(8 * Side + col) = "k";
    }
    return cells;
}

} // namespace

SketchedLevelTest::SketchedLevelTest() {
    using enum SimpleMarkType;
    for (const SimpleMarkType food : {Brocolli, Cheese, Fish, Raspberry, Meat, Milk, Mushroom}) {
        settings.usingMarks.push_back({.type = food});
    }
    settings.DefaultNumSteps = Moves;
    settings.orderPairs = {{Fish, FishOrdered}};
}

SketchedLevelTest::~SketchedLevelTest() {
    // The hook is static, so it would outlast this test and change the levels of later ones.
    LevelGenerator::adjustSettings = {};
}

void SketchedLevelTest::Open(const std::string& sketch, Place origin) {
    auto cells = Background();
    std::istringstream words(sketch);
    Place place = origin;
    for (std::string word; words >> word; ++place.col) {
        if (word == "/") {
            // One column short, because the loop's ++place.col follows and brings it to
            // origin.col.
            place = {place.row + 1, origin.col - 1};
        } else if (word != ".") {
            cells.at(place.row * Side + place.col) = word;
        }
    }
    // A copy, so that a second Open does not add its pieces to those of the first.
    LevelSettings sketched = settings;
    for (int cell = 0; cell < Side * Side; ++cell) {
        sketched.customTypeMarkIndexes.push_back(ReadPiece(cells.at(cell), cell));
    }
    LevelGenerator::adjustSettings = [sketched](LevelSettings& read) { read = sketched; };
    Run("level 1\nuntil settled");
}

void SketchedLevelTest::Move(const std::string& command) {
    Run(command);
    game().Until([] { return !level().swipeControl->IsBusy(); }, "the move to end");
}

void SketchedLevelTest::Boost(BonusType booster, Place place) {
    BonusManager::SetBonusMode(booster);
    Move(fmt::format("tap {} {}", place.row, place.col));
}

Level& SketchedLevelTest::level() {
    return CurrentLevel();
}

SimpleMark& SketchedLevelTest::PieceAt(Place place) {
    SimpleMark* piece = BoardView(level()).Find(place.row, place.col)->Piece();
    return piece != nullptr ? *piece : throw std::logic_error("the cell is empty");
}

int SketchedLevelTest::Score() {
    return level().scoreManager->GetScoreCount();
}

int SketchedLevelTest::MovesSpent() {
    return StepManager::SpentSteps;
}

int SketchedLevelTest::FoodEaten() const {
    // With 1,000 ordered and 997 left, 3 are eaten.
    return settings.orderPairs.front().Count - level().bar->GetOrderFoodLeftCount();
}

std::string SketchedLevelTest::Specials() {
    std::string sketches;
    for (const SimpleMark* piece : *level().markCollection) {
        if (piece->extraType != ExtraMarkType::None) {
            sketches += BoardView::Sketch(piece);
        }
    }
    return sketches;
}

} // namespace purrlark

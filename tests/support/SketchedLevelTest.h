#pragma once

#include <string>

#include "data/level/LevelSettings.h"
#include "data/types/BonusType.h"
#include "support/GameTest.h"

namespace purrlark {

class Level;
class SimpleMark;

/// A level on a fixed 9 x 9 board. A sketch, in BoardView's letters with "/" between rows, is laid over a background
/// that holds no fish, no match and only one move, in its bottom right corner. One cat wants a thousand fish.
class SketchedLevelTest : public GameTest {
protected:
    struct Place {
        int row;
        int col;
    };

    static constexpr int Moves = 20;
    static constexpr int FishOrdered = 1000;
    /// The background's own move: three milk in a row.
    static constexpr const char* SpareMove = "swipe 8 8 8 7";

    SketchedLevelTest();
    ~SketchedLevelTest() override;

    /// Opens level 1 with `settings` and the sketch, and waits until it has settled.
    void Open(const std::string& sketch, Place origin = {});
    /// Makes the move, and returns once its own removal has been scored but before any cascade.
    void Move(const std::string& command);
    void Boost(BonusType booster, Place place);

    static Level& level();
    static SimpleMark& PieceAt(Place place);
    static int Score();
    static int MovesSpent();
    int FoodEaten() const;
    /// The sketches of all that carry a special.
    static std::string Specials();

    LevelSettings settings;
};

} // namespace purrlark

#pragma once

#include "support/GameTest.h"

namespace purrlark {

/// The game of a player who is some way along the road.
class MapTest : public GameTest {
protected:
    /// Writes the save of one who has won every level before `newestLevel`, level n with n % 3 + 1 stars, and is in
    /// its city, and has seen every tutorial. Call it before anything has ticked.
    void PrepareSave(int newestLevel);
    /// Runs until the map has loaded and made its opening moves.
    void AwaitMap();
    void OpenMapAt(int newestLevel);
};

} // namespace purrlark

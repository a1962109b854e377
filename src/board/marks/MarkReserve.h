#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace purrlark {

class SimpleMark;

/// Keeps the pieces for which the board has no room, and lets them in wherever room appears.
///
/// A piece is sent to a column before anyone knows which column will really need it: two slides may compete for one
/// gap, and a fixed piece may shut a gap in for many moves. So a piece left standing on a full column is taken back,
/// and while it is kept it is not among the collection's pieces: nothing matches, blasts or sees it.
class MarkReserve {
public:
    explicit MarkReserve(std::vector<SimpleMark*>& marksInPlay) : inPlay(marksInPlay) {}

    /// Watches a piece from its spawn point until it is on the board.
    void Escort(SimpleMark& mark, Vec2 spawnPoint);
    /// Takes the piece out of play at once.
    void Keep(SimpleMark& mark);
    /// Something other than a fall may have made room.
    void Review() { needsReview = true; }

    /// After each physics step.
    void Step();
    bool IsBusy() const { return needsReview; }

private:
    struct Entry {
        SimpleMark* mark;
        Vec2 spawnPoint;
    };

    void TakeBackSurplus();
    void LetIn();

    std::vector<SimpleMark*>& inPlay;
    std::vector<Entry> entering;
    std::vector<SimpleMark*> kept;
    bool needsReview = false;
};

} // namespace purrlark

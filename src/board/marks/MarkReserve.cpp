/*
 * Moves pieces between the board and a waiting list. Escort() starts the watch on a newcomer,
 * TakeBackSurplus() hands it to Keep() if its column is full, and LetIn() drops kept pieces in
 * where a column has a gap. Step() runs these two in that order, so a piece taken back can enter
 * another column in the same step.
 */
#include "board/marks/MarkReserve.h"

#include "board/marks/SimpleMark.h"
#include "board/table/Table.h"
#include "engine/physics/Physics.h"

namespace purrlark {

void MarkReserve::Escort(SimpleMark& mark, Vec2 spawnPoint) {
    entering.push_back({&mark, spawnPoint});
    Review();
}

void MarkReserve::Keep(SimpleMark& mark) {
    mark.Withdraw();
    // This is the collection's own list, so its Count() shrinks and its iterators go stale.
    std::erase(inPlay, &mark);
    kept.push_back(&mark);
    Review();
}

void MarkReserve::Step() {
    if (!Physics::autoSimulation || (!needsReview && Physics::IsAtRest())) {
        return;
    }
    TakeBackSurplus();
    LetIn();
    // Overrides the request that Keep() may just have made; only a pass that ends with the physics
    // at rest clears the flag.
    needsReview = !Physics::IsAtRest();
}

void MarkReserve::TakeBackSurplus() {
    std::erase_if(entering, [this](const Entry& entry) {
        // Past half a row the piece is on the board and the watch ends: with rows of 1 and a spawn
        // point at y = 5, below 4.5.
        if (entry.mark->Position().y < entry.spawnPoint.y - SimpleMark::rowSize / 2) {
            return true;
        }
        const bool isSurplus = entry.mark->rgbody2d->IsAsleep() && !Table::FindGapBelow(entry.spawnPoint);
        if (isSurplus) {
            Keep(*entry.mark);
        }
        return isSurplus;
    });
}

// A newcomer takes the speed of the piece before it, so that they enter as one stream.
void MarkReserve::LetIn() {
    const float rowSize = SimpleMark::rowSize;
    const Vec2 doorway{rowSize / 2, rowSize * 0.98f};
    for (auto spawnPoint = Table::spawnPoints.begin(); spawnPoint != Table::spawnPoints.end() && !kept.empty();
         ++spawnPoint) {
        const Vec2 point = (*spawnPoint)->Position();
        // An empty doorway passes too, and fixed pieces in it do not count.
        if (!Table::FindGapBelow(point) ||
            !std::ranges::all_of(SimpleMark::AllIn(Rect::Around(point, doorway)), &SimpleMark::isStatic)) {
            continue;
        }
        SimpleMark& mark = *inPlay.emplace_back(kept.front());
        kept.erase(kept.begin());
        const SimpleMark* ahead = SimpleMark::At(point - Vec2{0, rowSize});
        mark.DropIn(point, point, ahead != nullptr ? ahead->rgbody2d->velocity : 0);
    }
}

} // namespace purrlark

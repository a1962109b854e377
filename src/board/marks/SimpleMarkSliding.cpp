/*
 * Lets a piece slip diagonally into a gap that cannot be filled from straight above. A slide point
 * marks the cell from which to slide; entering it or coming to rest there starts
 * CheckSlideProbability(), which lets one slide run at a time. MakeDiagonalSlide() then waits for
 * room and GlideDiagonally() makes the move. The board changes during these waits, so the reason
 * to slide is tested anew before setting off.
 */
#include "board/marks/MarkCollection.h"
#include "board/marks/SimpleMark.h"
#include "board/table/Table.h"
#include "data/DataManager.h"
#include "data/LayerMasks.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace purrlark {
namespace {

constexpr Vec2 TargetProbe{0.15f, 0.15f};
constexpr float LongestWait = 2.5f;
constexpr float ArrivedSquared = 0.005f;

// Where a piece may be, in rows from its target: while it waits, and when it sets off.
constexpr float LeastHeight = 0.4f;
constexpr float WaitingReach = 1.2f;
constexpr float ShortestSlide = 0.5f;
constexpr float LongestSlide = 1.75f;

/// Falling comes first: a piece slides only off a column that is full below it.
bool HasReasonToSlide(Vec2 bottomPoint, Vec2 aimPoint) {
    // The target may lead on through further slides, hence true; below the piece only the straight
    // column counts, hence false.
    return SimpleMark::RecursiveFindFreePlace(aimPoint, true) &&
           !SimpleMark::RecursiveFindFreePlace(bottomPoint, false);
}

} // namespace

void SimpleMark::CheckIsStatic() {
    if (isStatic || isPackage() || isBubbled) {
        // Packages and bubbles become static here without having been marked so, and the flag
        // makes sure that Unstatic() is later applied to them.
        isStatic = true;
        rgbody2d->SetType(BodyType::Static);
        selfSlidePoint = nullptr;
        object().tag = "StaticMark";
    }
}

void SimpleMark::Unstatic() {
    isStatic = false;
    rgbody2d->SetType(BodyType::Dynamic);
    object().tag = "SimpleMark";
    if (selfSlidePoint) {
        Table::RemoveSlidePoint(*selfSlidePoint);
    }
}

// Position and direction are kept, and RecheckSlidePoint() can switch the point on again.
void SimpleMark::DisableSlidePoint() {
    if (selfSlidePoint) {
        selfSlidePoint->SetActive(false);
    }
}

void SimpleMark::RecheckSlidePoint() {
    if (!selfSlidePoint) {
        return;
    }
    for (const Direction side : {Direction::Right, Direction::Left}) {
        // The point goes beside the piece so that the slide ends beneath it. With rowSize 1, a
        // piece at (2, 5) and side Right give a source of (1, 5) and a target of (2, 4). Right is
        // tried first, and the first side that fits is taken.
        const Vec2 source = Position() - DirectionMethods::ToVector(side) * rowSize;
        if (DirectionMethods::PointHasCell(source) && Table::DirectionForSlidePoint(source, false) == side) {
            selfSlidePoint->SetPosition(DirectionMethods::CenterOnCell(source));
            Table::SetSlideDirection(*selfSlidePoint, side);
            selfSlidePoint->SetActive(true);
            return;
        }
    }
    Table::SetSlideDirection(*selfSlidePoint, Direction::None);
    selfSlidePoint->SetActive(false);
}

Vec2 SimpleMark::SlideTarget(Vec2 from, Direction side) {
    return from + Vec2{side == Direction::Right ? rowSize : -rowSize, -rowSize};
}

void SimpleMark::OnTriggerEnter(Collider& trigger) {
    const Direction side = Table::SlideDirection(trigger.object());
    if (side != Direction::None) {
        StartRoutine(CheckSlideProbability(trigger.object().Position(), side));
    }
}

void SimpleMark::CheckSlidePointsHere() {
    const Vec2 cell = DirectionMethods::CenterOnCell(Position());
    // Both sides may start a routine; isMakingSlide makes the second wait for the first.
    for (const Direction side : {Direction::Left, Direction::Right}) {
        if (Table::HasSlidePoint(cell, side)) {
            StartRoutine(CheckSlideProbability(cell, side));
        }
    }
}

Routine SimpleMark::CheckSlideProbability(Vec2 slidePointPosition, Direction slideDirection) {
    const Vec2 bottomPoint = slidePointPosition - Vec2{0, rowSize};
    // With nothing beneath the slide point the piece will simply fall, so there is no slide to
    // consider.
    if (isStatic || !IsTaken(bottomPoint)) {
        co_return;
    }
    isCheckingSlideProbability = true;
    co_await NextFrame();
    isCheckingSlideProbability = false;

    const Vec2 aimPoint = DirectionMethods::CenterOnCell(SlideTarget(slidePointPosition, slideDirection));
    if (!HasReasonToSlide(bottomPoint, aimPoint)) {
        co_return;
    }
    // Nothing is awaited between leaving this loop and raising the flag, so two waiting routines
    // cannot both go ahead.
    while (isMakingSlide) {
        co_await NextFrame();
    }
    isMakingSlide = true;
    AimPoint = aimPoint;
    co_await MakeDiagonalSlide(bottomPoint, aimPoint, DataManager::instance->commonSettings.slideSpeed);
    isMakingSlide = false;
    AimPoint.reset();
}

// The wait also ends when a piece from the other side has filled the gap.
Routine SimpleMark::MakeDiagonalSlide(Vec2 bottomPoint, Vec2 aimPoint, float speed) {
    const SimpleMark* bottomMark = At(bottomPoint);
    const auto mustWait = [&] {
        return Physics::OverlapBox(aimPoint, TargetProbe, LayerMasks::markLayer) != nullptr ||
               (bottomMark != nullptr && bottomMark->IsSpeedGreaterThreshold());
    };
    const auto offset = [&] { return (Position() - aimPoint) / rowSize; };

    for (float waited = 0; mustWait(); waited += Time::Delta()) {
        // Gives up once the piece has sunk too low, strayed too far, waited too long or lost its
        // reason. With rowSize 1 and a target at height 3, a piece at 3.3 is below LeastHeight and
        // stays in its column.
        if (offset().y < LeastHeight || offset().y > WaitingReach || std::abs(offset().x) > WaitingReach ||
            waited > LongestWait || !HasReasonToSlide(bottomPoint, aimPoint)) {
            co_return;
        }
        co_await NextFrame();
    }

    // A full diagonal step is about 1.41 rows long, which lies between ShortestSlide and
    // LongestSlide.
    const float length = offset().Length();
    if (offset().y >= LeastHeight && length >= ShortestSlide && length <= LongestSlide &&
        HasReasonToSlide(bottomPoint, aimPoint)) {
        co_await GlideDiagonally(aimPoint, speed);
        isFallingLast |= !IsTaken(bottomPoint);
    }
}

// On the way a placeholder in the target stands for the piece. So the piece is counted in exactly one cell at every
// moment, and no rival sets off for the same one.
Routine SimpleMark::GlideDiagonally(Vec2 aimPoint, float speed) {
    isSliding = true;
    isMoving = true;
    neighbors.Bottom = nullptr;
    SetKinematic(true);
    // Collider off and placeholder on happen without a wait between them, and the hand-over after
    // the trip is just as unbroken. An await inside either group would leave the piece counted in
    // no cell or in two.
    selfCollider->SetEnabled(false);
    Reserve(aimPoint);
    markCollection->reserve.Review();

    co_await TravelTo(aimPoint, speed, ArrivedSquared);

    DeleteSelfPlaceHolder();
    selfCollider->SetEnabled(true);
    SetKinematic(false);
    isSliding = false;
    // The slide itself must not add to the drop that OnContact() measures, so the height starts
    // afresh at the target.
    fallingStartHeight = aimPoint.y;
    // The collider was off on the way, so a slide point at the target is looked up here; this lets
    // one slide lead into the next.
    CheckSlidePointsHere();
}

} // namespace purrlark

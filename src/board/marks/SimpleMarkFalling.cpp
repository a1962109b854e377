/*
 * Handles a piece's way down: noticing that it has begun to fall, judging its landing, and
 * bringing a dead piece back in from above. FindNewPlace() asks FindSpawnPoint() for an entry,
 * which also reserves a gap below it with a placeholder; then either DropIn() places the piece or
 * the collection's reserve keeps it. The two searches for free cells at the end also serve sliding
 * pieces and rising bubbles.
 */
#include "board/ObjectsPool.h"
#include "board/level/Level.h"
#include "board/marks/MarkCollection.h"
#include "board/marks/SimpleMark.h"
#include "board/table/Table.h"
#include "data/DataManager.h"
#include "data/debug/Exceptions.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "interface/effects/MaterialManager.h"

namespace purrlark {
namespace {

/// Such a spawn point has no room above it for pieces to queue in.
bool IsInsideBoard(Vec2 spawnPoint, float rowSize) {
    for (Vec2 point = spawnPoint; point.y < DataManager::instance->SpawnPositionY; point.y += rowSize) {
        if (DirectionMethods::PointHasCell(point)) {
            return true;
        }
    }
    return false;
}

} // namespace

void SimpleMark::CheckFalling() {
    // The counter advances only when the tests before it let the piece through. With a
    // LengthFallingRegistration of 3, two calls return here and the third registers the fall.
    if (!isMoving || isSwaping || isFalling ||
        ++movingCounter < DataManager::instance->commonSettings.LengthFallingRegistration) {
        return;
    }
    movingCounter = 0;
    isFalling = true;
    isFallingLast |= !IsTaken(Position() - Vec2{0, rowSize});
}

void SimpleMark::OnContact(Collider& /*support*/) {
    const float beatHeight = DataManager::instance->commonSettings.beatHeightMultiplier * rowSize;
    // The exchange lets one landing use up the flag, so later contacts at rest cannot beat the
    // piece. With a beatHeight of 0.5, a drop from 4.0 to 3.4 counts and a drop to 3.6 does not.
    if (std::exchange(isFallingLast, false) && fallingStartHeight - Position().y >= beatHeight) {
        isBeaten = true;
    }
    if (!Level::level) {
        throw LevelNotInitException(
            "Уровень еще не инициализирован, но сделана попытка начать проверку на наличие двигающихся фишек!");
    }
    Level::level->StartMoveChecking();
}

// The check made on entering a slide point gives up while the piece is still too high, so a landing checks again.
void SimpleMark::OnDropEnd() {
    joltAnimator->SetTrigger("Land");
    CheckSlidePointsHere();
}

void SimpleMark::FindNewPlace() {
    // Consuming the flag set by Die() gives one return per death, however often this is called.
    if (!std::exchange(hasDiedNow, false)) {
        return;
    }
    const Vec2 spawnPoint = FindSpawnPoint();
    // Pieces may queue upwards from a taken spawn point, but not where board cells lie above it,
    // as they would then stand on the board itself.
    if (IsTaken(spawnPoint) && IsInsideBoard(spawnPoint, rowSize)) {
        markCollection->reserve.Keep(*this);
    } else {
        // The dereference relies on stopIfNotFirst being false: the search then has no path that
        // returns an empty result.
        DropIn(spawnPoint, *FindFreePlaceAbove(spawnPoint, false, false), 0);
    }
}

void SimpleMark::DropIn(Vec2 spawnPoint, Vec2 position, float velocity) {
    spriteRenderer->clip = MaterialManager::GetMaterialFromHeight(spawnPoint.y);
    SetPosition(position);
    selfCollider->SetEnabled(true);
    rgbody2d->velocity = velocity;
    // This is the height in the queue, which can be rows above the spawn point; OnContact()
    // measures the drop from it.
    fallingStartHeight = position.y;
    lastPositionY = position.y;
    isMoving = true;
    markCollection->reserve.Escort(*this, spawnPoint);
}

// Clears the fall flags too, so that an earlier fall cannot count at the next landing. DropIn()
// turns the collider on again.
void SimpleMark::Withdraw() {
    selfCollider->SetEnabled(false);
    GoToTempPlace();
    neighbors.ResetNeighbors();
    isFalling = false;
    isFallingLast = false;
    isBeaten = false;
}

Vec2 SimpleMark::FindSpawnPoint() {
    const auto& spawnPoints = Table::spawnPoints;
    const auto reserveBelow = [&](std::size_t index) {
        const auto gap = Table::FindGapBelow(spawnPoints.at(index)->Position());
        if (gap) {
            Reserve(*gap);
            lastSpawnIndex = index;
        }
        return gap.has_value();
    };

    // The column that last had a gap goes first, then the others in order: with three points and
    // lastSpawnIndex 1 the order is 1, 0, 2. If none has a gap, the position of the last one tried
    // is returned and nothing is reserved.
    std::size_t tried = lastSpawnIndex;
    bool isFound = reserveBelow(tried);
    for (std::size_t index = 0; !isFound && index < spawnPoints.size(); ++index) {
        if (index != lastSpawnIndex) {
            tried = index;
            isFound = reserveBelow(index);
        }
    }
    return spawnPoints[tried]->Position();
}

void SimpleMark::Reserve(Vec2 cell) {
    // A placeholder already held stays where it is; call DeleteSelfPlaceHolder() first to reserve
    // another cell.
    if (!selfPlaceHolder) {
        selfPlaceHolder = placeHoldersPool->GetObject(false);
        selfPlaceHolder->SetPosition(cell);
        selfPlaceHolder->SetActive(true);
    }
}

void SimpleMark::DeleteSelfPlaceHolder() {
    if (Object* placeHolder = std::exchange(selfPlaceHolder, nullptr)) {
        placeHolder->SetActive(false);
    }
}

// A fixed piece is tested before the slide points under it, since it will never slide from one.
std::optional<Vec2> SimpleMark::RecursiveFindFreePlace(Vec2 point, bool RecursiveSlide) {
    for (point = DirectionMethods::CenterOnCell(point); DirectionMethods::PointHasCell(point); point.y -= rowSize) {
        if (!IsTaken(point)) {
            return point;
        }
        if (IsFixedAt(point)) {
            break;
        }
        for (const Direction side : {Direction::Left, Direction::Right}) {
            // SlideTarget() lies one row lower, so the recursion keeps descending and ends at the
            // board's edge. Without RecursiveSlide the search stays in its own column.
            if (RecursiveSlide && Table::HasSlidePoint(point - Vec2{0, slidePointShift}, side)) {
                if (const auto gap = RecursiveFindFreePlace(SlideTarget(point, side), true)) {
                    return gap;
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<Vec2> SimpleMark::FindFreePlaceAbove(Vec2 temp, bool stopIfNotFirst, bool findLast) {
    if (stopIfNotFirst && IsTaken(temp)) {
        return std::nullopt;
    }
    const Vec2 up{0, rowSize};
    const auto isFreeCell = [](Vec2 point) { return !IsTaken(point) && DirectionMethods::PointHasCell(point); };
    // With findLast the search climbs through free cells and stops at the last one: from row 2,
    // with 2 to 4 free and 5 taken, it gives row 4. Without it, the search climbs over taken
    // places to the first open one, which may lie off the board. With findLast, a start that is
    // itself not a free cell comes back unchanged, so callers must check it.
    while (findLast ? isFreeCell(temp) && isFreeCell(temp + up) : IsTaken(temp)) {
        temp += up;
    }
    return temp;
}

} // namespace purrlark

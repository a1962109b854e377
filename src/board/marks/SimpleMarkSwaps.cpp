/*
 * Moves pieces between cells, at once or over several frames. The instant swaps all end in
 * ChangePlacesWith, while the routines build on Glide, which moves either whole objects or just
 * their pictures. When only pictures move, the pieces keep their cells and their neighbour links
 * stay valid. SmoothSwap, PortalSwap and PassThroughPortal refresh the links once the pieces have
 * arrived; CrossPortal and TravelTo leave that to their callers.
 */
#include <stdexcept>

#include "board/marks/SimpleMark.h"
#include "data/LayerMasks.h"
#include "data/types/MarkEffectType.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "interface/sound/SoundSystem.h"

namespace purrlark {
namespace {

// The distance at which Glide stops stepping and sets the object down exactly.
constexpr float Arrived = 0.001f;
// A little more than one cell. With a rowSize of 0.5 the reach is 0.6, so adjacent pieces bump,
// but diagonal ones, about 0.71 apart, do not.
constexpr float BumpReachInRows = 1.2f;

/// Moves one or two objects the same distance. It ends only on arrival, so a pause merely holds it up.
Routine Glide(float speed, Ref<Object> first, Vec2 firstTarget, Ref<Object> second = {}, Vec2 secondTarget = {}) {
    const auto advance = [&](float step) {
        first->SetPosition(MoveTowards(first->Position(), firstTarget, step));
        if (second) {
            second->SetPosition(MoveTowards(second->Position(), secondTarget, step));
        }
    };
    // Only the first object is measured; the second keeps up because it takes equal steps over an
    // equal distance.
    while (Distance(first->Position(), firstTarget) > Arrived) {
        advance(speed * Time::Delta());
        co_await NextFrame();
    }
    // An unlimited step lands both exactly on their targets, so the small remainders cannot add up
    // over many moves.
    advance(std::numeric_limits<float>::infinity());
}

/// The pictures lean towards each other, and back.
Routine Bump(SimpleMark* first, SimpleMark* second, Vec2 lean, float speed, float latencyInMiddle) {
    const Ref<Object> firstPicture = first->spriteRenderer->object();
    const Ref<Object> secondPicture = second->spriteRenderer->object();
    co_await Glide(speed, firstPicture, first->Position() + lean, secondPicture, second->Position() - lean);
    co_await Seconds(latencyInMiddle);
    // The way back is aimed at the pieces themselves, whose positions did not change with the
    // lean.
    co_await Glide(speed, firstPicture, first->Position(), secondPicture, second->Position());
    first->ResetSpritePosition();
    second->ResetSpritePosition();
}

/// Hides what of the piece lies beyond that edge of the cell.
void ClipAt(SimpleMark& mark, Vec2 cell, Direction edge) {
    // The edge is measured from the centre of the cell, so a piece standing slightly off centre is
    // still cut at the right place. A direction other than Right counts as the left edge.
    mark.SetHorizontalHidingMaterial(DirectionMethods::CenterOnCell(cell).x, edge == Direction::Right);
}

} // namespace

// Refusal leaves both pieces untouched. The direction serves only the wall test and is not
// compared with where aimMark lies, so the caller must pass a matching one. ControlCustom protects
// a customized aimMark, not this piece.
bool SimpleMark::Swap(SimpleMark& aimMark, Direction direction, bool ControlCustom, bool checkIsSwaping) {
    if ((checkIsSwaping && !NotSwapingWith(aimMark)) || !isInteractive() || !aimMark.isInteractive() ||
        ThereIsWall(direction) || (ControlCustom && aimMark.isCustomized)) {
        return false;
    }
    ChangePlacesWith(aimMark);
    return true;
}

// The own position is saved first because the next line overwrites it, and the links are refreshed
// once both pieces stand in their new places.
void SimpleMark::ChangePlacesWith(SimpleMark& aimMark) {
    const Vec2 position = Position();
    SetPosition(aimMark.Position());
    aimMark.SetPosition(position);
    neighbors.RefreshWith(aimMark);
}

bool SimpleMark::Swap(Direction direction, bool ControlCustom, bool checkIsSwaping) {
    SimpleMark* aim = neighbors.FromDirection(direction);
    return aim != nullptr && Swap(*aim, direction, ControlCustom, checkIsSwaping);
}

// Stops at the first swap that succeeds, so at most one takes place. With Left excluded, Right is
// tried first, and Down and Up come into play only if it is refused.
bool SimpleMark::SwapExcept(Direction exceptDirection, bool ControlCustom) {
    using enum Direction;
    return std::ranges::any_of(std::array{Left, Right, Down, Up}, [&](Direction direction) {
        return direction != exceptDirection && Swap(direction, ControlCustom, false);
    });
}

bool SimpleMark::SwapHorizontal(bool ControlCustom) {
    return Swap(Direction::Left, ControlCustom, false) || Swap(Direction::Right, ControlCustom, false);
}

bool SimpleMark::SwapVertical(bool ControlCustom) {
    return Swap(Direction::Down, ControlCustom, false) || Swap(Direction::Up, ControlCustom, false);
}

bool SimpleMark::ThereIsWall(Direction direction) const {
    // Levels without walls skip the physics query. A wall is looked for on the border between
    // cells: with a rowSize of 0.5, a piece at x 1.0 checks to its right at 1.25.
    return levelContainsWalls &&
           Physics::OverlapPoint(GetHalfDistancePointFromDirection(direction), LayerMasks::wallLayer) != nullptr;
}

Vec2 SimpleMark::GetHalfDistancePointFromDirection(Direction direction) const {
    if (std::ranges::count(DirectionMethods::All(), direction) == 0) {
        throw std::invalid_argument("Неверное направление для поиска точки!");
    }
    return Position() + DirectionMethods::ToVector(direction) * (rowSize / 2);
}

Routine SimpleMark::SmoothSwap(Direction direction, float speed) {
    SimpleMark* aim = neighbors.FromDirection(direction);
    if (aim == nullptr) {
        co_return;
    }
    SetKinematic(true);
    aim->SetKinematic(true);
    // Both targets are taken before the first step, so each object heads for the place where the
    // other started. Being kinematic keeps physics forces from disturbing the glide.
    co_await Glide(speed, object(), aim->Position(), aim->object(), Position());
    SetKinematic(false);
    aim->SetKinematic(false);
    neighbors.RefreshWith(*aim);
}

// Moves this piece's picture alone and leaves it at the other's place; putting it back is up to
// the caller.
Routine SimpleMark::SmoothHalfSwap(Direction direction, float speed) {
    if (const SimpleMark* aim = neighbors.FromDirection(direction)) {
        co_await Glide(speed, spriteRenderer->object(), aim->spriteRenderer->object().Position());
    }
}

Routine SimpleMark::InterruptedSmoothSwap(SimpleMark* aim, Direction direction, float speed, float distance,
                                          float latencyInMiddle) {
    if (aim != nullptr && Distance(Position(), aim->Position()) <= BumpReachInRows * rowSize) {
        co_await Bump(this, aim, DirectionMethods::ToVector(direction) * distance, speed, latencyInMiddle);
    }
}

Routine SimpleMark::InterruptedSmoothSwap(Direction direction, float speed, float distance, float latencyInMiddle) {
    return InterruptedSmoothSwap(neighbors.FromDirection(direction), direction, speed, distance, latencyInMiddle);
}

// For Right, this piece is cut at its right edge and aim at its left one, so neither picture shows
// outside its own cell while they lean. The full material returns only after both are back. aim
// must not be null.
Routine SimpleMark::PortalInterruptedSmoothSwap(SimpleMark* aim, Direction direction, float speed, float distance,
                                                float latencyInMiddle) {
    ClipAt(*this, Position(), direction);
    ClipAt(*aim, aim->Position(), DirectionMethods::Inverse(direction));
    co_await Bump(this, aim, DirectionMethods::ToVector(direction) * distance, speed, latencyInMiddle);
    SetFullMaterial();
    aim->SetFullMaterial();
}

Routine SimpleMark::PortalSwap(SimpleMark* aim, Direction direction, float speed) {
    SoundSystem::instance->PlaySound(Sound::PortalMove);
    ShowEffect(MarkEffectType::Portal);
    aim->ShowEffect(MarkEffectType::Portal, 180);

    // Both starting places are read before either piece sets off, since each one is the other's
    // destination.
    const Vec2 destination = aim->Position();
    const RoutineHandle counterpart =
        StartRoutine(aim->CrossPortal(Position(), DirectionMethods::Inverse(direction), speed));
    co_await CrossPortal(destination, direction, speed);
    // Either crossing may end later, so both are awaited before the links are refreshed.
    co_await counterpart;
    neighbors.RefreshWith(*aim);
}

Routine SimpleMark::PortalSwapOneSide(SimpleMark* aim, Direction direction, float speed) {
    return PassThroughPortal(DirectionMethods::CenterOnCell(aim->Position()), direction, speed);
}

Routine SimpleMark::PassThroughPortal(Vec2 destination, Direction direction, float speed) {
    SoundSystem::instance->PlaySound(Sound::PortalMove);
    co_await CrossPortal(destination, direction, speed);
    // There is no partner that changed places here, so the piece looks up its neighbours afresh.
    neighbors.SetNeighbors();
}

// Two legs with a jump between them. With a rowSize of 0.5, going Right from x 2.0 to -2.0, the
// piece glides to 2.5 while cut at its right edge, jumps to -2.5, and glides to -2.0 while cut at
// the left edge of the new cell. The jump comes a whole cell past the edge, where the picture is
// already hidden.
Routine SimpleMark::CrossPortal(Vec2 destination, Direction direction, float speed) {
    const Vec2 oneCell = DirectionMethods::ToVector(direction) * rowSize;
    SetKinematic(true);
    ClipAt(*this, Position(), direction);
    co_await Glide(speed, object(), Position() + oneCell);

    SetPosition(destination - oneCell);
    ClipAt(*this, destination, DirectionMethods::Inverse(direction));
    co_await Glide(speed, object(), destination);
    SetFullMaterial();
    SetKinematic(false);
}

// arrivedSquared is compared with a squared distance: 0.002 means about 0.045 units. The last line
// closes what is left.
Routine SimpleMark::TravelTo(Vec2 target, float speed, float arrivedSquared) {
    while ((target - Position()).SquaredLength() > arrivedSquared) {
        SetPosition(MoveTowards(Position(), target, speed * Time::Delta()));
        co_await NextFrame();
    }
    SetPosition(target);
}

} // namespace purrlark

/*
 * Keeps a piece's four links and answers questions about what lies around it. Probing asks the
 * physics for the piece one row away and writes the link on both sides; the straight and diagonal
 * getters then only follow stored links. So probe after pieces have moved and before asking.
 * Portals are not stored but looked up from the piece's position at each call.
 */
#include "board/marks/Neighbors.h"

#include "board/marks/SimpleMark.h"
#include "board/table/Portal.h"
#include "data/DataManager.h"

namespace purrlark {

void Neighbors::Probe(Direction direction) {
    const Vec2 step = DirectionMethods::ToVector(direction) * DataManager::instance->rowSize;
    if (SimpleMark* found = SimpleMark::At(thisMark.Position() + step)) {
        StraightSet(direction, found);
        found->neighbors.StraightSet(DirectionMethods::Inverse(direction), &thisMark);
    }
}

void Neighbors::SetNeighbors() {
    for (const Direction direction : {Direction::Right, Direction::Left, Direction::Up, Direction::Down}) {
        // A link that is set is trusted even if stale, so call ResetNeighbors() first when pieces
        // have moved.
        if (FromDirection(direction) == nullptr) {
            Probe(direction);
        }
    }
}

// A piece's left and up links come from the probes of the pieces on those sides.
void Neighbors::SetNeighborsHalf() {
    if (Right == nullptr) {
        SetRight();
    }
    if (Bottom == nullptr) {
        SetBottom();
    }
}

// The pieces around the two need no refresh: whichever of the two now stands beside them finds
// them and overwrites their link.
void Neighbors::RefreshWith(SimpleMark& aim) {
    ResetNeighbors();
    aim.neighbors.ResetNeighbors();
    SetNeighbors();
    aim.neighbors.SetNeighbors();
}

void Neighbors::StraightSet(Direction direction, SimpleMark* value) {
    switch (direction) {
    case Direction::Right: Right = value; break;
    case Direction::Left: Left = value; break;
    case Direction::Up: Up = value; break;
    case Direction::Down: Bottom = value; break;
    default: break;
    }
}

Direction Neighbors::GetDirectionTo(const SimpleMark* otherMark) const {
    for (const Direction direction : {Direction::Right, Direction::Left, Direction::Up, Direction::Down}) {
        // Without the null check, a null argument would match the first empty link.
        if (otherMark != nullptr && FromDirection(direction) == otherMark) {
            return direction;
        }
    }
    return Direction::None;
}

SimpleMark* Neighbors::Any() const {
    return Either(Right, Either(Bottom, Left));
}

// The way round by the side is tried only when the vertical link is empty. If Up is set but has no
// Left, UpLeft() is null even when Left has an Up.
SimpleMark* Neighbors::Diagonal(Direction vertical, Direction horizontal) const {
    if (const SimpleMark* between = FromDirection(vertical)) {
        return between->neighbors.FromDirection(horizontal);
    }
    const SimpleMark* beside = FromDirection(horizontal);
    return beside != nullptr ? beside->neighbors.FromDirection(vertical) : nullptr;
}

Portal* Neighbors::GetPortal(Direction direction) const {
    if (!DirectionMethods::isHorizontal(direction)) {
        return nullptr;
    }
    return Portal::At(thisMark.GetHalfDistancePointFromDirection(direction), direction);
}

SimpleMark* Neighbors::GetMarkFromPortal(Direction direction) const {
    const Portal* portal = GetPortal(direction);
    return portal != nullptr ? portal->GetMarkFromOtherside() : nullptr;
}

bool Neighbors::isPortalCompanion(const SimpleMark* otherMark) const {
    if (otherMark == nullptr) {
        return false;
    }
    // For a piece to the right, the portal on the left edge is asked. A vertical direction gives
    // false, as GetPortal() knows only horizontal ones.
    const Direction across = DirectionMethods::Calculate(thisMark.Position(), otherMark->Position(), 0);
    return GetMarkFromPortal(DirectionMethods::Inverse(across)) == otherMark;
}

} // namespace purrlark

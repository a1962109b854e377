#pragma once

#include <array>
#include <ranges>

#include "board/Direction.h"

namespace purrlark {

class Portal;
class SimpleMark;

/// A piece's links to the pieces beside it. They are found by probing, and go stale as soon as pieces move.
/// They never cross a portal.
class Neighbors {
public:
    SimpleMark* Bottom = nullptr;
    SimpleMark* Left = nullptr;
    SimpleMark* Right = nullptr;
    SimpleMark* Up = nullptr;

    explicit Neighbors(SimpleMark& owner) : thisMark(owner) {}

    /// A probe that finds a piece links both ends; one that finds none changes nothing.
    void SetRight() { Probe(Direction::Right); }
    void SetLeft() { Probe(Direction::Left); }
    void SetUp() { Probe(Direction::Up); }
    void SetBottom() { Probe(Direction::Down); }

    void ResetNeighbors() { Bottom = Left = Right = Up = nullptr; }
    /// Probes the empty links.
    void SetNeighbors();
    /// Only right and down, which links every pair once when the whole board does it.
    void SetNeighborsHalf();
    /// Links two pieces anew after they have changed places.
    void RefreshWith(SimpleMark& aim);

    SimpleMark* FromDirection(Direction direction) const {
        switch (direction) {
        case Direction::Right: return Right;
        case Direction::Left: return Left;
        case Direction::Up: return Up;
        case Direction::Down: return Bottom;
        default: return nullptr;
        }
    }

    void StraightSet(Direction direction, SimpleMark* value);
    Direction GetDirectionTo(const SimpleMark* otherMark) const;
    bool isNeighborFor(const SimpleMark* mark) const { return GetDirectionTo(mark) != Direction::None; }

    /// Right, else bottom, else left; never up.
    SimpleMark* Any() const;

    /// The links that are set: bottom, left, right, up.
    auto Present() const {
        return std::array{Bottom, Left, Right, Up} | std::views::filter([](SimpleMark* mark) { return mark; });
    }

    SimpleMark* UpLeft() const { return Diagonal(Direction::Up, Direction::Left); }
    SimpleMark* UpRight() const { return Diagonal(Direction::Up, Direction::Right); }
    SimpleMark* BottomLeft() const { return Diagonal(Direction::Down, Direction::Left); }
    SimpleMark* BottomRight() const { return Diagonal(Direction::Down, Direction::Right); }

    SimpleMark* AnyFromRightDiagonal() const { return Either(UpRight(), BottomRight()); }
    SimpleMark* AnyFromLeftDiagonal() const { return Either(UpLeft(), BottomLeft()); }
    SimpleMark* AnyFromUpDiagonal() const { return Either(UpRight(), UpLeft()); }
    SimpleMark* AnyFromBottomDiagonal() const { return Either(BottomRight(), BottomLeft()); }
    SimpleMark* AnyFromRightSide() const { return Either(Right, AnyFromRightDiagonal()); }
    SimpleMark* AnyFromLeftSide() const { return Either(Left, AnyFromLeftDiagonal()); }
    SimpleMark* AnyFromUpSide() const { return Either(Up, AnyFromUpDiagonal()); }
    SimpleMark* AnyFromBottomSide() const { return Either(Bottom, AnyFromBottomDiagonal()); }

    /// The portal on that edge of the piece's cell, or null.
    Portal* GetPortal(Direction direction) const;
    bool HasPortal(Direction direction) const { return GetPortal(direction) != nullptr; }
    SimpleMark* GetMarkFromPortal(Direction direction) const;
    /// The other piece is reached by leaving through the portal on the side that faces away from it.
    bool isPortalCompanion(const SimpleMark* otherMark) const;

private:
    static SimpleMark* Either(SimpleMark* first, SimpleMark* second) { return first != nullptr ? first : second; }

    void Probe(Direction direction);
    SimpleMark* Diagonal(Direction vertical, Direction horizontal) const;

    SimpleMark& thisMark;
};

} // namespace purrlark

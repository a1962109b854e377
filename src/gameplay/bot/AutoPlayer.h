#pragma once

#include <optional>

#include "board/Direction.h"
#include "engine/scene/Component.h"

namespace purrlark {

class Level;
class SimpleMark;

/// Makes moves through the same routines as the player. It sits on the level's main object.
class AutoPlayer : public Component {
public:
    /// Its pieces are those of the board as it stands: make it at once.
    struct Move {
        /// A pair is two cakes or two Purrlark specials.
        enum class Kind { Match, Bomb, Purrlark, Pair };

        Kind kind;
        SimpleMark* mark;
        /// None for a bomb, which is tapped.
        Direction direction = Direction::None;
    };

    /// The pause before each move, in seconds. It is read as the level starts.
    float latencyBetweenSteps = 0.15f;
    /// Prefers moves that involve food which the seated visitors want.
    bool preferInOrderCombinations = true;
    /// For the lab, whose player must be able to finish any level: merges neighbouring cakes while a cat wants one,
    /// and swaps two Purrlark specials when there is no other move.
    bool isThorough = false;

    /// Waits until the board is playable, then makes one move if it finds any.
    Routine PlayStep();
    bool IsBusy() const { return onWaiting || isMakeStep; }
    /// The board must be playable.
    std::optional<Move> ChooseMove();

private:
    void Wake() override;
    void OnLevelInitialized(Level& sender);

    std::optional<Move> FindSwap();
    std::optional<Move> FindBomb();
    std::optional<Move> FindPurrlark();
    std::optional<Move> FindCakeMerge();
    std::optional<Move> FindPurrlarkPair();
    std::optional<Move> FindPair(bool (*qualifies)(const SimpleMark&));
    Routine Make(const Move& move);
    Routine Swipe(SimpleMark* mark, SimpleMark* partner, Direction direction);

    Ref<Level> level;
    bool onWaiting = false;
    bool isMakeStep = false;
};

} // namespace purrlark

#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/Container.h"
#include "data/types/BonusType.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "gameplay/combinations/Combination.h"

namespace purrlark {

class Level;
struct SpecialPair;

/// The level's input, and the runner of every move: the player's, the bot's and the super cats'. It sits on the level's
/// main object. Its routines take plain pointers to pieces, which last as long as it does; start them on this component
/// or on one of its siblings.
class SwipeControl : public Component {
public:
    /// Raised for every action that changes the board or tries to.
    static inline Event<> OnPlayerAction;
    /// Raised when a refused swap has come back to rest.
    static inline Event<> OnStableState;
    /// The list is emptied, and the listeners are removed, as soon as they have returned.
    static inline Event<const std::vector<SimpleMark*>&> OnMarksChosenInMarkChooseMode;

    /// The player may act. Cleared as a move starts, and set again when the board has settled.
    bool isPlayable = true;
    bool isMultiChoosingMode = false;

    /// How far the pieces bump in a refused swap, and how long they stay there.
    float interruptSwapDistance = 0.16f;
    float interruptSwapLatency = 0.08f;

    void OnPlayable() { isPlayable = true; }
    void OffPlayable() { isPlayable = false; }
    /// A move is under way, from its first animation until its removal has been scored.
    bool IsBusy() const { return movesUnderWay > 0; }
    SimpleMark* GetLastSwappedMark() const { return lastSwappedMark; }

    /// A first piece is selected for a swap by two taps.
    bool isTapPlayMode() const { return tapPlayModeFirstMark != nullptr; }
    void BreakTapPlayMode();

    static void InvokeOnPlayerAction() { OnPlayerAction.Raise(); }
    /// Announces an action and, unless it is a booster's, spends a move.
    static void OnActionStuff(bool bonusMode);

    // Swaps

    /// Starts whichever move swapping these two makes. Nothing happens without a partner.
    void CheckSwapPossibilites(SimpleMark& mark, SimpleMark* partner, Direction direction, bool isPortal);
    /// The move that swaps two pieces and stands only if it makes a match. A null partner is the neighbour.
    Routine Processing(SimpleMark* mark, SimpleMark* partner, Direction direction, bool isPortal = false);
    /// The move that removes a given set.
    Routine Processing(Combination customCombination, bool bonusMode);
    /// Swaps at once, and back again unless that makes a match. Returns whether it stood.
    bool ControlledSwap(SimpleMark& mark, Direction direction);

    /// Sends the clew from a Purrlark special through its partner; or, as a booster, to a piece without a partner.
    Routine UsePurrlark(SimpleMark* mark, SimpleMark* partner, Direction direction, bool isPortal, bool bonusMode);
    /// Merges a cake into its neighbour.
    Routine GrowMarkCoroutine(SimpleMark* mark, SimpleMark* partner, Direction direction, bool isPortal);
    static void SetExtraAndAddToCombination(SimpleMark* mark, ExtraMarkType extraType, Combination& combination,
                                            bool changeSprite);

    // Boosters

    /// Chooses the booster that the next tap applies.
    void SetBonusMode(BonusType type) { bonusMode = type; }
    BonusType BonusMode() const { return bonusMode; }
    static bool BonusAppliesTo(BonusType bonusType, const SimpleMark& target);
    /// Applies a booster free of charge, and leaves the chosen one chosen.
    void UseCustomBonus(BonusType bonusType, SimpleMark& mark);
    /// Removes the piece with its special's blast; with `autoMakeBomb` also with a bomb's.
    Routine ExplodeBomb(SimpleMark* mark, bool bonusMode, bool autoMakeBomb);

    // Super-cat abilities

    /// Taps choose pieces until there are `markCount`. The filter is not asked when rows must be adjacent.
    void EnableMarkChooseMode(int markCount, bool onlyAdjacentRows, bool chooseWholeRow,
                              std::function<bool(const SimpleMark&)> markPredicate);
    void DisableMarkChooseMode();
    /// These two only move the pieces: go through the level's routines of the same names.
    Routine SwitchMarks(SimpleMark* markOne, SimpleMark* markTwo, Container<bool> successContainer);
    Routine SwitchRows(std::vector<SimpleMark*> allMarksFromFirstRow, Direction direction,
                       Container<bool> successContainer);
    Routine WilliamExplodeMarks(std::vector<SimpleMark*> marks);
    Routine UseAngledExploder(SimpleMark* mark);

private:
    /// Closes the input; and for as long as it lives, counts as a move under way and holds the physics still.
    class MoveScope {
    public:
        explicit MoveScope(SwipeControl& owner);
        MoveScope(const MoveScope&) = delete;
        MoveScope& operator=(const MoveScope&) = delete;
        ~MoveScope();

    private:
        Ref<SwipeControl> control;
    };

    struct MarkChooseMode {
        int count = 0;
        bool onlyAdjacentRows = false;
        bool wholeRows = false;
        std::function<bool(const SimpleMark&)> predicate;
        std::vector<SimpleMark*> chosenMarks;

        bool Accepts(const SimpleMark& mark) const;
    };

    void Wake() override;
    void Update() override;
    void OnDestroy() override;

    bool AcceptsMoves() const;
    Direction SwipeDirectionTo(Vec2 point) const;
    void TouchBegan(Vec2 point);
    void TouchMoved(Vec2 point);
    void TouchEnded(Vec2 point);
    void TapInFinalMode();
    void Tap(SimpleMark& mark);
    void DoTapPlayMode(SimpleMark& mark);
    void ChoiceMark(SimpleMark& mark);

    static float SwapSpeed();
    /// Tries the swap unseen, and then shows whether it stands.
    Routine SmoothControlledSwap(SimpleMark* mark, SimpleMark* partner, Direction direction, Container<bool> success,
                                 bool isPortal);
    Routine ShowAcceptedSwap(SimpleMark* mark, SimpleMark* partner, Direction direction, bool isPortal);
    Routine ShowRefusedSwap(SimpleMark* mark, SimpleMark* partner, Direction direction, bool isPortal);
    Routine SpendMoveOn(Routine removal, Container<ScoreContainer> score, bool isBooster);

    bool PurrlarkProcessing(SimpleMark& mark, SimpleMark& partner, Direction direction, bool isPortal);
    void UseExtraCombo(SimpleMark& mark, Direction direction, SimpleMark& partner, bool isPortal);
    /// `mark` is null when a booster stands in for it.
    Routine ExtraCombo(const SpecialPair* pair, SimpleMark* mark, Direction direction, SimpleMark* partner,
                       bool isPortal);
    void ClearBoardWithPurrlarks(const SimpleMark& origin);
    Routine SmoothOneSideSwap(SimpleMark* mark, SimpleMark* partner, Direction direction, bool isPortal);
    Routine RunClew(SimpleMark* mark, SimpleMark* partner, Direction direction, bool isPortal, Combination taken);

    /// Returns whether the booster applied.
    bool UseBonus(BonusType bonusType, SimpleMark& target);
    void UsePawBonus(SimpleMark& target);
    void UsePurrlarkBonus(SimpleMark& target);
    void UseBombBonus(SimpleMark& target);
    void ExplodeChosenBomb(SimpleMark& bomb);
    /// Adds the blast of a special that the piece does not carry, and so does not keep if it survives.
    static void FireAs(ExtraMarkType kind, SimpleMark& mark, Combination& blast);

    void DoMarkChooseMode(SimpleMark& mark);
    bool TryToUnchoose(SimpleMark& mark);

    Ref<Level> level;
    int movesUnderWay = 0;
    BonusType bonusMode = BonusType::None;
    std::optional<MarkChooseMode> markChooseMode;
    int finalModeTapCount = 0;

    /// The piece under the start of the present touch, until that touch has made its swipe.
    SimpleMark* heldMark = nullptr;
    /// Whether the present touch may end as a tap on the held piece, or only swipe it.
    bool heldMarkTaps = true;
    SimpleMark* lastSwappedMark = nullptr;
    SimpleMark* tapPlayModeFirstMark = nullptr;
    Vec2 touchStartInWorld;
};

} // namespace purrlark

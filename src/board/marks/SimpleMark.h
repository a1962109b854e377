#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "board/marks/Mark.h"
#include "board/marks/Neighbors.h"
#include "data/Container.h"
#include "data/types/ExtraMarkType.h"
#include "engine/physics/Body.h"

namespace purrlark {

class Combination;
class ScoreContainer;
class SubMark;
enum class MarkEffectType;

/// Every piece on the board: foods, specials and blockers differ only in their fields. A piece lasts as long as the
/// level, so the board's classes point at it plainly; a removed one takes a new type and drops in again.
class SimpleMark final : public Mark, private ContactListener {
public:
    using TypeList = std::vector<SimpleMarkType>;
    using Predicate = std::function<bool(const SimpleMark&)>;

    static constexpr int growingMaxLevel = 4;
    /// Where a piece is kept between its death and its return.
    static constexpr Vec2 TempPlace{999, 999};

    /// The level sets these, to save the probes that could find nothing.
    static inline bool levelContainsSubMarks = false;
    static inline bool levelContainsWalls = false;

    Neighbors neighbors{*this};

    SimpleMarkType type = SimpleMarkType::Brocolli;
    ExtraMarkType extraType = ExtraMarkType::None;
    /// What it turns into at its next removal, instead of dying.
    ExtraMarkType nextExtraType = ExtraMarkType::None;
    int ExtraLivesCount = 1;
    int costInPoints = 0;
    int lifes = 1;
    /// Of a cake.
    int growingLevel = 1;
    /// Of fodder: the feeds that it needs to pay out.
    int packageFulnessCounter = 0;

    /// Just swapped and plain, or a special made in this pass. A hot special is not removed yet.
    bool isHot = false;
    /// Just swapped, and a special.
    bool isExtraHot = false;
    bool isFalling = false;
    /// Nothing lay under it when it began to fall.
    bool isFallingLast = false;
    /// It has landed from high enough to break ice.
    bool isBeaten = false;
    bool isDying = false;
    /// Set by whoever runs a swap animation, never by the animation.
    bool isSwaping = false;
    bool isCheckingSlideProbability = false;
    bool isMakingSlide = false;
    bool isSliding = false;
    bool isBubbleFlying = false;

    /// These three follow from the type.
    bool extraAble = true;
    bool subGeneratingMark = false;
    bool subDeletableMark = true;

    /// In ice.
    bool isBreakable = false;
    bool isBubbled = false;
    /// Its ice or bubble breaks in the next pass.
    bool isReadyToBreak = false;
    /// The present reshuffle has changed it, and may do so again whatever it has become.
    bool isTemporarilyChangeable = false;
    /// Singled out by the level file for a tutorial.
    bool isFlagged = false;
    /// False while a tutorial holds it.
    bool isNotBlocking = true;
    bool needLightPSPlay = false;
    bool needExtraPSPlay = false;

    /// A fixed piece's way in for the cell below it.
    Ref<Object> selfSlidePoint;
    /// Where its present slide ends.
    std::optional<Vec2> AimPoint;

    /// The piece that covers the point, or null. A placeholder is no piece.
    static SimpleMark* At(Vec2 point);
    /// Looks at every piece there: one from a spawn point may be passing behind a fixed one.
    static bool IsFixedAt(Vec2 point);
    /// The pieces that touch the area, in the order in which they were made.
    static std::vector<SimpleMark*> AllIn(const Rect& area);
    /// On no object: only its type fields and predicates may be used, and SetExtraType().
    static std::unique_ptr<SimpleMark> DummySimpleMark() { return std::make_unique<SimpleMark>(); }

    // What it is

    static constexpr bool IsBlockerType(SimpleMarkType markType) {
        using enum SimpleMarkType;
        return markType == LightBox || markType == Box || markType == TimeMark || markType == Fodder ||
               markType == Cake;
    }
    static constexpr bool ExtraAbleType(SimpleMarkType markType) {
        return markType <= SimpleMarkType::Milk || markType == SimpleMarkType::Mushroom;
    }
    static constexpr bool BreakAbleType(SimpleMarkType markType) {
        return ExtraAbleType(markType) || markType == SimpleMarkType::Yogurt;
    }
    static constexpr bool BubbleAbleType(SimpleMarkType markType) { return ExtraAbleType(markType); }

    bool isCovered() const { return isBreakable || isBubbled; }
    bool isNotMatchable() const { return IsBlockerType(type) || isCovered(); }
    bool isBlockType() const { return isNotMatchable() || isChained; }
    bool isExtraAble() const { return ExtraAbleType(type) && !isCovered(); }
    /// A reshuffle may give it another type.
    bool isChangeAble() const;
    bool isApplyForBombBonus() const {
        return !isChained && !isPackage() && isDieByExtra() && extraType != ExtraMarkType::Purrlark;
    }
    bool isApplyForPurrlarkBonus() const { return !isBlockType() || isChained; }
    bool isApplyForPawBonus() const { return isDieByExtra() && (extraType != ExtraMarkType::Purrlark || isChained); }
    bool isInteractive() const { return !isChained && !isPackage() && !isBubbled && isNotBlocking; }
    bool isDieByExtra() const { return !isCovered() && !isGrowing(); }
    bool canDestroyedNow() const { return extraType == ExtraMarkType::None || !isHot; }
    bool isBox() const { return type == SimpleMarkType::LightBox || type == SimpleMarkType::Box; }
    bool isPackage() const { return type == SimpleMarkType::Fodder; }
    bool isNotFullPackage() const { return isPackage() && packageFulnessCounter > 1; }
    bool isGrowing() const { return type == SimpleMarkType::Cake; }
    /// Merged beyond the largest size, and so food at last.
    bool isCompleteCake() const { return isGrowing() && growingLevel > growingMaxLevel; }
    bool isLongLife() const { return type == SimpleMarkType::Box; }

    // Types and looks (SimpleMarkTypes.cpp, SimpleMarkLooks.cpp)

    void Initialize(MarkCollection& collection, ObjectsPool& subMarks, ObjectsPool& placeHolders) override;

    /// None asks for a random type of the list; no list means the types that the level deals during play.
    /// The special stays as it is.
    void ChangeType(SimpleMarkType customType, bool ControlNeighborsType, bool useProbabilityModifiers,
                    const TypeList* customTypeList = nullptr, bool setTemporarilyChangeable = false);
    /// Changes nothing but `type`.
    void SetRandomType(bool useProbabilityModifiers, const TypeList* customTypeList = nullptr);
    /// Becomes the reward of a long cascade; false when the list has no type that can carry it.
    bool SetComboExtraType(bool useProbabilityModifiers, const TypeList* customTypeList = nullptr);
    /// None takes the special away.
    void SetExtraType(ExtraMarkType newExtraType, bool changeSprite);
    /// Becomes its pending special, if it has one.
    bool SetNextExtraType();
    void CheckIsBreakable();
    /// Takes the ice off without a trace.
    void Thaw();

    void ResetSpritePosition();
    void ResetAnimationToIdle();
    void ResetAnimationToExtraSize();
    void PlayBombGeomEffectAnim();
    void PlayCatWilliamAnim();
    void PlayShuffleAnim();

    // Falling, dying and coming back (SimpleMarkFalling.cpp, SimpleMarkDying.cpp)

    /// The collection calls it after CheckMoving().
    void CheckFalling();

    /// A box with lives left and a piece with a pending special stay. Any other waits off the board, with a new type,
    /// for FindNewPlace(). The container, which may be null, is written before the first wait and not kept.
    Routine Die(ScoreContainer* scoreContainer, bool ControlNeighborsType);
    void WriteScoreInContainer(ScoreContainer* scoreContainer, SimpleMarkType autoType) const;
    void GoToTempPlace();
    void ResetSpriteProperties();
    void ResetMarkProperties();

    /// Drops a dead piece in above a column with room, and reserves a cell there until DeleteSelfPlaceHolder().
    void FindNewPlace();
    void DeleteSelfPlaceHolder();

    /// The first point without a piece, from `temp` upwards; with `findLast`, the highest cell of the free run there.
    /// Nothing when `stopIfNotFirst` is set and `temp` itself is taken.
    static std::optional<Vec2> FindFreePlaceAbove(Vec2 temp, bool stopIfNotFirst, bool findLast);
    /// The first free cell down from the point, as far as a fixed piece or the column's end; with `RecursiveSlide`
    /// also down the columns that slide points lead to.
    static std::optional<Vec2> RecursiveFindFreePlace(Vec2 point, bool RecursiveSlide);

    // Blockers and the layer below (SimpleMarkKinds.cpp)

    void FulfilPackage(ScoreContainer& scoreContainer);
    void ResetAnimationToFodder(int value);
    /// Takes the other cake in. True when that makes it complete, so that it is to be removed as well.
    bool StartGrowing(SimpleMark& otherMark);
    void CheckIsChained();
    void Unchain();
    void CheckIsBubbled(std::vector<SimpleMark*>& bubbleList);
    void StartBubbleFly(Container<int> flyingBubblesCount);

    /// Under this piece, unless a position is given.
    void MakeSub(SimpleMarkType subMarkType, std::optional<Vec2> specifiedPosition = {});
    void MakeInvertSub(ScoreContainer& scoreContainer, SimpleMarkType autoSubMarkType);
    /// Scores and removes what lies under a matched piece, and reports honey and waffle.
    void UseSub(ScoreContainer& scoreContainer, SimpleMarkType& foundAutoComboFilled, bool& isWaffle);
    /// Even under a chain.
    void UseSub(ScoreContainer& scoreContainer);
    /// Null when nothing lies under it.
    SubMark* GetSub() const;
    bool HasSub() const { return GetSub() != nullptr; }
    bool HasInvertSub() const;
    bool HasNotInvertSub() const { return HasSub() && !HasInvertSub(); }
    SimpleMarkType subType() const;

    // Matching (SimpleMarkMatching.cpp). The links must be current.

    bool TypeIsSame(const SimpleMark* mark) const {
        return mark != nullptr && mark->type == type && type != SimpleMarkType::Special;
    }
    bool TypeIsSameAndMatchable(const SimpleMark* mark) const { return TypeIsAndMatchable(mark, type) && !isCovered(); }
    static bool TypeIsAndMatchable(const SimpleMark* mark, SimpleMarkType markType) {
        return mark != nullptr && mark->type == markType && markType != SimpleMarkType::Special &&
               !mark->isNotMatchable();
    }
    bool NeighborIsSame(Direction direction) const { return TypeIsSame(neighbors.FromDirection(direction)); }
    bool NeighborIsSameAndMatchable(Direction direction) const {
        return TypeIsSameAndMatchable(neighbors.FromDirection(direction));
    }
    bool NeighborTypeIsAndMatchable(Direction direction, SimpleMarkType markType) const {
        return TypeIsAndMatchable(neighbors.FromDirection(direction), markType);
    }
    bool TwoNeighborsIsSame(Direction direction) const;
    bool TwoSideNeighborsIsSame(Direction direction) const;
    bool TwoNeighborsIsAndMatchable(Direction direction, SimpleMarkType markType) const;

    /// Adds the whole region of its type, depth first.
    void AddSameTypeNeighbors(Combination& combination) const;
    Combination GetNearMarksOfType(std::span<const SimpleMarkType> findTypes) const;
    bool AdjacentByRowTo(const SimpleMark& otherMark) const;
    std::vector<SimpleMark*> GetAllMarksFromRow() const;

    /// These three ask only about the neighbours that exist: right, left, down, up.
    bool HasNeighborWhich(const Predicate& predicate) const { return GetNeighborWhich(predicate) != nullptr; }
    SimpleMark* GetNeighborWhich(const Predicate& predicate) const;
    std::vector<SimpleMark*> GetNeighborsWhich(const Predicate& predicate) const;

    // Swaps (SimpleMarkSwaps.cpp)

    /// Exchanges the two at once and unseen, unless either may not move or a wall parts them.
    bool Swap(SimpleMark& aimMark, Direction direction, bool ControlCustom, bool checkIsSwaping);
    bool Swap(Direction direction, bool ControlCustom, bool checkIsSwaping);
    /// Whatever stands in the way: for undoing a trial swap, whose way back through a portal may face a wall.
    void ChangePlacesWith(SimpleMark& aimMark);
    bool SwapExcept(Direction exceptDirection, bool ControlCustom);
    bool SwapHorizontal(bool ControlCustom);
    bool SwapVertical(bool ControlCustom);
    bool SwapIsPossible(Direction direction) const { return neighbors.FromDirection(direction) != nullptr; }
    bool NotSwapingWith(const SimpleMark& aim) const { return !isSwaping && !aim.isSwaping; }
    bool ThereIsWall(Direction direction) const;
    /// Throws for any but the four straight directions.
    Vec2 GetHalfDistancePointFromDirection(Direction direction) const;

    /// These three move pieces, so the physics must be off: the last one leaves two pieces in one cell.
    Routine SmoothSwap(Direction direction, float speed);
    Routine PortalSwap(SimpleMark* aim, Direction direction, float speed);
    Routine PortalSwapOneSide(SimpleMark* aim, Direction direction, float speed);
    /// Out through its own cell's edge, and in to the cell at `destination`.
    Routine PassThroughPortal(Vec2 destination, Direction direction, float speed);

    /// Goes straight there, and jumps the last bit once its squared distance is that small.
    Routine TravelTo(Vec2 target, float speed, float arrivedSquared);

    /// These move only pictures. The first leaves its picture on the neighbour.
    Routine SmoothHalfSwap(Direction direction, float speed);
    Routine InterruptedSmoothSwap(SimpleMark* aim, Direction direction, float speed, float distance,
                                  float latencyInMiddle);
    Routine InterruptedSmoothSwap(Direction direction, float speed, float distance, float latencyInMiddle);
    Routine PortalInterruptedSmoothSwap(SimpleMark* aim, Direction direction, float speed, float distance,
                                        float latencyInMiddle);
    Routine PingPongSizeAnimate(int count);

    // Fixed pieces and diagonal slides (SimpleMarkSliding.cpp)

    void CheckIsStatic();
    void Unstatic();
    void DisableSlidePoint();
    void RecheckSlidePoint();
    /// Slides down to that side, if it is resting and there is a cell to fill that way.
    Routine CheckSlideProbability(Vec2 slidePointPosition, Direction slideDirection);

    // Specials (SimpleMarkSpecials.cpp)

    /// The pieces that its special takes. Showing the effect also spends the special.
    Combination GetExtraCombination(SimpleMarkType combinationMarksType, bool showFX);
    /// The bomb's reach along the links, so that it does not cross holes.
    void UseExtraBomb(Combination& outCombination);
    void ShowExtraMarkFX();
    void SetExtraLivesCount(int value);
    void CalculateExtraLivesCount() { SetExtraLivesCount(1); }

private:
    friend class MarkReserve;

    static constexpr float slidePointShift = 0.2644f;
    static inline float rowSize = 0;

    /// A piece, or a cell reserved for one.
    static bool IsTaken(Vec2 point);

    void OnMovingStart(float lastPosY) override { fallingStartHeight = lastPosY; }
    void OnDropEnd() override;
    void OnContact(Collider& support) override;
    void OnTriggerEnter(Collider& trigger) override;

    void ShowPlainSprite(int variation = 0);
    void ShowCoveredSprite(bool isIce);
    void ShowExtraType(bool changeSprite);
    void ShowEffect(MarkEffectType effect, unsigned rotation = 0) const;
    void ResetSortingOrder();
    void PlayDieAnim();

    void ApplyType();
    void AvoidNeighborTypes(bool useProbabilityModifiers, const TypeList* customTypeList);

    Routine DieAnimation();
    void PlayDieEffect();
    Vec2 FindSpawnPoint();
    void Reserve(Vec2 cell);
    void DropIn(Vec2 spawnPoint, Vec2 position, float velocity);
    void Withdraw();

    Routine BubbleFlying(Container<int> flyingBubblesCount);
    Routine CrossPortal(Vec2 destination, Direction direction, float speed);

    static Vec2 SlideTarget(Vec2 from, Direction side);
    void CheckSlidePointsHere();
    Routine MakeDiagonalSlide(Vec2 bottomPoint, Vec2 aimPoint, float speed);
    Routine GlideDiagonally(Vec2 aimPoint, float speed);

    void UseExtraBox(Combination& outCombination, bool bursts);
    void UseExtraExploderBox(Combination& outCombination);
    void UseExtraBombBox(Combination& outCombination);
    void UseSuperExploder(Combination& outCombination);
    void UseExtraLark(SimpleMarkType combinationMarksType, Combination& outCombination);
    void Light(bool bursts);

    /// Plays the short reactions, on top of whatever the main animator is showing.
    Ref<Animator> joltAnimator;
    Ref<SpriteRenderer> countRenderer;
    Ref<SpriteRenderer> chainSpriteRenderer;
    /// A line special's arrowheads, again, over its chain: they tell what it will do once it is free.
    Ref<SpriteRenderer> chainArrowsRenderer;
    Ref<Object> selfPlaceHolder;
    std::size_t lastSpawnIndex = 0;
    int movingCounter = 0;
    float fallingStartHeight = 0;
    bool hasDiedNow = false;
};

} // namespace purrlark

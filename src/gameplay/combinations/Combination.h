#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "board/Direction.h"
#include "data/types/ExtraMarkType.h"
#include "data/types/SimpleMarkType.h"
#include "gameplay/combinations/PreComboType.h"

namespace purrlark {

class EffectManager;
class ScoreContainer;
class SimpleMark;

/// An ordered set of pieces that is removed, scored and fed together. It only refers to the board's pieces, so it must
/// not outlive the level.
///
/// It also describes a possible move: pieces 0 and 1 stay, piece 2 moves in `SwapDirection`, and any further pieces
/// are those that the resulting shape would take.
class Combination {
public:
    /// The piece that moves in a possible move.
    static constexpr int MovingIndex = 2;

    /// Of the longest straight run, once measured: Right or Up.
    Direction direction = Direction::None;
    /// Found as a 2 x 2 square.
    bool isRound = false;
    SimpleMarkType marksType{};
    SimpleMark* LastStraightMark = nullptr;
    SimpleMark* CornerMark = nullptr;
    PreComboFoundAlgorithm FoundAlgorithm = PreComboFoundAlgorithm::A;
    Direction SwapDirection = Direction::Right;

    Combination() = default;
    /// Throws when the pieces give no type: there are none, or several that are all Purrlark specials.
    explicit Combination(std::vector<SimpleMark*> pieces, Direction runDirection = Direction::None, bool round = false);

    // The set

    int Length() const { return static_cast<int>(marks.size()); }
    SimpleMark* operator[](int index) const { return marks[static_cast<std::size_t>(index)]; }
    /// Adding a piece invalidates these: walk by index to grow the set on the way.
    auto begin() const { return marks.begin(); }
    auto end() const { return marks.end(); }
    const std::vector<SimpleMark*>& GetSimpleMarksList() const { return marks; }

    /// Ignores null and repeats.
    void Add(SimpleMark* mark);
    void Add(std::span<SimpleMark* const> pieces);
    /// Takes only a piece that a blast may remove.
    void AddByExtra(SimpleMark* mark);
    void Append(const Combination& other) { Add(other.marks); }

    bool Contains(const SimpleMark* mark) const { return std::ranges::find(marks, mark) != marks.end(); }
    bool Contains(const Combination& other) const;
    bool ContainsType(SimpleMarkType type, bool includeSub) const;
    bool ContainsAtLeastOneType(std::span<const SimpleMarkType> types, bool includeSub) const;
    bool ContainsBreakable() const;

    template <class Predicate>
    bool IfAny(Predicate predicate) const {
        return std::ranges::any_of(marks, [&](SimpleMark* mark) { return std::invoke(predicate, *mark); });
    }

    template <class Action>
    void SetAllMarks(Action action) const {
        for (SimpleMark* mark : marks) {
            std::invoke(action, *mark);
        }
    }

    void MarkAsAbleToMakeInvertSub() const;

    // Shapes and specials

    /// At least 2, and it never goes down.
    int StraightLength() const { return straightLength; }
    void SetStraightLength(int length) { straightLength = std::max(straightLength, length); }
    /// Also sets `direction` and `LastStraightMark`.
    int CalculateStraightLength();
    void FindCorner();
    /// Creates the special that this shape earns, if any. FindCorner() comes first.
    void MakeExtra(bool onlyBomb);
    /// Fires every special in the set and adds its blast, so that specials reached on the way fire too.
    void UseExtra(bool showFX, const SimpleMark* doNotShowEffectOnMark = nullptr);

    // Removal

    void MultiplyCosts(float multiplier) const;
    /// Adds the neighbours of those types.
    void AppendTypes(std::span<const SimpleMarkType> findTypes);
    void CreatePawEffect(EffectManager& effectManager) const;
    void CheckForSounds() const;
    void UseSub(ScoreContainer& scoreContainer, SimpleMarkType& autoComboFilledType) const;

    // Possible moves. A test that holds may lengthen the move and change its SwapDirection.

    /// A kind that holds raises its tutorial event.
    bool IsPreComboType(PreComboType type);
    bool IsAtLeastOnePreComboType(std::span<const PreComboType> types);
    bool IsPreVoH(bool butNotPL);
    bool IsPreVH();
    bool IsPrePL();
    bool IsPreBomb(bool butNotVH);
    bool IsPreSub(SimpleMarkType subType) const;
    bool IsTouching(SimpleMarkType neighborType);
    bool SwapingMarkIsExtraAble() const;
    bool SwapingMarkIsExtra() const;

    /// The piece that the moving one is swapped with, or null.
    SimpleMark* SwapPartner() const;

private:
    SimpleMarkType GetCombinationMarkType() const;
    void CalculateAndSetExtraType(SimpleMark& holder, bool cornerMode, bool onlyBomb);
    ExtraMarkType EarnedExtraType(bool cornerMode, bool onlyBomb) const;

    bool MatchesKind(PreComboType type);
    std::optional<Direction> CornerArmDirection() const;

    std::vector<SimpleMark*> marks;
    int straightLength = 2;
};

} // namespace purrlark

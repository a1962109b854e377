#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "board/marks/MarkReserve.h"
#include "board/marks/SimpleMark.h"
#include "gameplay/combinations/Combination.h"

namespace purrlark {

struct LevelSettings;
struct MarkTypePair;

/// The pieces in play. They are in cell order only until the first Mix(). Pieces join and leave the reserve while the
/// board refills, so do not keep an iterator or an index across a wait. It must last as long as its pieces.
class MarkCollection {
public:
    using Predicate = SimpleMark::Predicate;

    /// What the level deals during play, and for each type its chance of being accepted, in percent, and its ice.
    SimpleMark::TypeList filteredSimpleTypeList;
    std::array<int, SimpleMarkTypeCount> probabilityModifiers{};
    std::array<bool, SimpleMarkTypeCount> icelist{};

    MarkReserve reserve{marks};

    /// Activates and deals every piece of the pool.
    MarkCollection(ObjectsPool& poolOfMarks, ObjectsPool& subMarksPool, ObjectsPool& placeHoldersPool,
                   const LevelSettings& levelSettings);
    MarkCollection(const MarkCollection&) = delete;
    MarkCollection& operator=(const MarkCollection&) = delete;

    int Count() const { return static_cast<int>(marks.size()); }
    SimpleMark* operator[](int index) const { return marks.at(static_cast<std::size_t>(index)); }
    auto begin() const { return marks.begin(); }
    auto end() const { return marks.end(); }

    /// The pieces' movement checks and the reserve's turn; once after each physics step.
    void Step();

    void SetAllNeighbors();
    /// Also true while a fall, a slide or an entry is only about to begin.
    bool hasMovingMarks() const;
    bool hasBubbledMarks() const { return !bubbleMarks.empty(); }
    bool HasType(SimpleMarkType type) const;

    // Queries. An empty predicate passes every piece.

    std::vector<SimpleMark*> MarksWhich(const Predicate& predicate) const;
    std::vector<SimpleMark*> AllMarksOfType(SimpleMarkType type, const Predicate& additiveCondition = {}) const;
    Combination AllMarks(const Predicate& additiveCondition = {}) const;
    std::optional<Combination> GetMarksWhich(const Predicate& predicate) const;
    std::optional<Combination> GetMarkWhich(const Predicate& predicate) const;
    SimpleMark* GetRandomMark() const;
    std::vector<SimpleMark*> GetRandomMarksWhich(int count, const Predicate& predicate) const;
    /// Asked for the horizontal exploder, it counts the lines that all line specials would clear.
    int GetExtraMarksCount(ExtraMarkType extraMarkType) const;
    /// Top to bottom, then left to right.
    static std::vector<SimpleMark*> SortMarksByPosition(std::vector<SimpleMark*> pieces);

    // Changes

    template <class Action>
    void SetAllMarks(Action action) const {
        for (SimpleMark* mark : marks) {
            std::invoke(action, *mark);
        }
    }

    void ResetHot();
    void ResetSubGenerating();
    void ResetTemporarilyChangeable();
    void RetypeAllMarks();
    void SetAllExtraMarks(ExtraMarkType extraType);
    void SetFullMaterialToAllMarks();
    void FindBeatenAndBreakBreakable();
    /// Does nothing when more are asked for than there are pieces.
    void MakeRandomExtra(int count, std::span<const ExtraMarkType> extraTypes);
    void Mix();

    /// Gives the level file's pieces their types and flags. Only while the pieces are in cell order.
    void ApplyCustomMarks(std::span<const MarkTypePair> customTypeMarkIndexes, bool makeSubMarks);
    /// Makes the flags of the final deal take effect.
    void CheckPostGenerateThings();
    void CheckSlidePointOnStaticMarks();

    void DeleteFromBubbleList(SimpleMark& mark) { std::erase(bubbleMarks, &mark); }
    Routine StartFlyOfBubbles();

private:
    std::vector<SimpleMark*> marks;
    std::vector<SimpleMark*> bubbleMarks;
};

} // namespace purrlark

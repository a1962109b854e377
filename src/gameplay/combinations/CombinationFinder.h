#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/Container.h"
#include "engine/scene/Component.h"
#include "gameplay/combinations/Combination.h"

namespace purrlark {

class Bar;
class MarkCollection;

/// Decides what is a match and what is a possible move, and removes matches. One sits on the level's main object.
/// Every search reads the pieces' neighbour links, which must be current.
class CombinationFinder : public Component {
public:
    /// Every special counts as a match, and so fires.
    bool FinalMode = false;
    /// Every bomb counts as a match, and every new special is a bomb.
    bool BombMadnessMode = false;
    int bombMadnessStepCount = 0;

    // Matches

    bool CheckCombinations(MarkCollection& markCollection);
    /// The first match that is not wholly inside `exceptCombination`. Light mode only looks; otherwise the match
    /// creates its special and fires those that it holds.
    std::optional<Combination> GetCombination(MarkCollection& markCollection, bool lightMode,
                                              const Combination* exceptCombination = nullptr);
    /// Every match joined, with the cascade's multiplier applied.
    Combination GetAllCombinations(MarkCollection& markCollection);
    void DoExtrasCombination(Combination& combination);

    /// Offers a random piece of the first match to `redraw`, at most that many times. True once no match is left.
    bool BreakUpMatches(MarkCollection& markCollection, int maxTries, const std::function<void(SimpleMark&)>& redraw);

    void EnableBombMadnessMode(int stepCount);
    /// Returns whether the mode is still on.
    bool DecrementStepCountForBombMadnessMode();

    // Removal. Go through the level, which stops the physics meanwhile. One asked for during another does nothing.

    Routine DeleteAllCombinations(MarkCollection* markCollection, Container<ScoreContainer> scoreContainer,
                                  Ref<Bar> bar);
    Routine DeleteCustomCombination(MarkCollection* markCollection, Combination customCombination,
                                    Container<ScoreContainer> scoreContainer, Ref<Bar> bar);
    void DeleteAllSubMarks(MarkCollection& markCollection, ScoreContainer& scoreContainer);

    // Possible moves

    /// Whether the player can move. While the tutorial waits for kinds of move, raises the event of each one found.
    bool CheckPreCombinations(MarkCollection& markCollection);
    /// A random move of that kind, if possible one that involves a preferred type. It shuffles the collection.
    std::optional<Combination> GetPreCombination(MarkCollection& markCollection,
                                                 const std::optional<std::vector<SimpleMarkType>>& preferTypes,
                                                 PreComboType hasPreComboType);
    SimpleMark* GetCustomExtraMark(MarkCollection& markCollection, ExtraMarkType extraType, bool randomStart);

private:
    /// Returns the deaths that it has started.
    std::vector<RoutineHandle> HitAll(const Combination& combination, const Container<ScoreContainer>& scoreContainer,
                                      Bar& bar);
    std::optional<Combination> FindMatch(MarkCollection& markCollection, const Combination* exceptCombination) const;
    std::optional<Combination> FindSingleMatch(SimpleMark& mark) const;

    bool isDeleting = false;
};

} // namespace purrlark

#pragma once

#include <array>
#include <vector>

#include "data/level/LevelSettings.h"

namespace purrlark {

class CombinationFinder;
class MarkCollection;
class SuperCatAbilityButton;
class Table;

/// A finished board on its way from the level generator to the level. It owns none of the objects and is not kept.
struct LevelData {
    SuperCatAbilityButton* superCatAbilityButton;
    Table* table;
    MarkCollection* markCollection;
    CombinationFinder* combinationFinder;
    float firstRowY;
    /// The number of types that drop in during play.
    int markTypeCount;
    std::vector<SimpleMarkType> startFilteredSimpleTypeList;
    std::vector<SimpleMarkType> processFilteredSimpleTypeList;
    std::array<int, 3> starsCost;
    LevelSettings levelSettings;

    LevelData(Table* board, MarkCollection* marks, CombinationFinder* finder, float topRowY,
              std::vector<SimpleMarkType> startTypes, std::vector<SimpleMarkType> processTypes,
              std::array<int, 3> stars, SuperCatAbilityButton* abilityButton, LevelSettings settings)
        : superCatAbilityButton(abilityButton),
          table(board),
          markCollection(marks),
          combinationFinder(finder),
          firstRowY(topRowY),
          markTypeCount(static_cast<int>(processTypes.size())),
          startFilteredSimpleTypeList(std::move(startTypes)),
          processFilteredSimpleTypeList(std::move(processTypes)),
          starsCost(stars),
          levelSettings(std::move(settings)) {}
};

} // namespace purrlark

#pragma once

#include <vector>

#include "data/Container.h"
#include "engine/scene/Object.h"

namespace purrlark {

class ScoreContainer;
class SimpleMark;
class SuperCatAbilityButton;

/// Carries out the current super cat's ability. The level adds it to its own object.
class SuperCatAbilityManager : public Component {
public:
    Ref<SuperCatAbilityButton> abilityButton;

    void Initialize(SuperCatAbilityButton* button);
    void FillAbility(const ScoreContainer& scoreContainer);
    /// It lasts until the button is next ready.
    void SetAbilityFillingSpeedMultiplier(float value) { fillingMultiplier = value; }

    /// True when the ability has finished already. One that waits for a choice of pieces tells the button itself.
    bool UseAbility();
    void BreakAbilityMode();

    static int SuperCatUsedCountOnCurrentLevel() { return usedCountOnCurrentLevel; }
    static void IncrementUsedCount() { ++usedCountOnCurrentLevel; }

private:
    using Marks = std::vector<SimpleMark*>;

    void UseSwitch2MarksAbilityPart1();
    void UseSwitch2MarksAbilityPart2(const Marks& marks);
    void UseExplodeRandomMarksAbility();
    void UseShuffleMarksAbility();
    void UseSwitchRowsAbilityPart1();
    void UseSwitchRowsAbilityPart2(const Marks& marks);
    void UseRandomBonusOnRandomMarkAbility();
    void UseAngledExploderAbilityPart1();
    void UseAngledExploderAbilityPart2(const Marks& marks);
    void UseEnableBotAbility();
    void UseSetRandomBombAbility();
    void UseSetRandomVorHAbility();

    Routine WaitForAndFinishOrNotAllow(Routine routine, Container<bool> successContainer);

    static inline int usedCountOnCurrentLevel = 0;
    float fillingMultiplier = 1;
};

} // namespace purrlark

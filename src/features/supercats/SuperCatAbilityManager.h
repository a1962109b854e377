#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

class ScoreContainer;
class SuperCatAbilityButton;

// TODO: only the interface so far.
class SuperCatAbilityManager : public Component {
public:
    void Initialize(SuperCatAbilityButton* /*abilityButton*/) {}
    void FillAbility(const ScoreContainer&) {}
    void SetAbilityFillingSpeedMultiplier(float) {}
    void BreakAbilityMode() {}
    static int SuperCatUsedCountOnCurrentLevel() { return 0; }
};

} // namespace purrlark

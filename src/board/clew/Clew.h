#pragma once

#include <vector>

#include "data/types/ExtraMarkType.h"
#include "engine/scene/Object.h"
#include "gameplay/combinations/Combination.h"

namespace purrlark {

class Rope;

/// The ball of yarn that ties up every piece of one food before they are removed. It makes one run and destroys
/// itself, so start its routine on the clew and wait for that.
class Clew final : public Component {
public:
    Template ropePrefab;
    Template knotSprite;
    /// World units per second.
    float forwardSpeed = 8;
    /// Each piece beyond this many adds `speedIncreaseAmount` percent to the speed.
    int maxCombinationWithDefaultSpeed = 10;
    float speedIncreaseAmount = 5;
    float maxForwardSpeed = 12;

    /// The booster: from `startPos` to the tapped piece, and on.
    Routine InitializeBonusMode(SimpleMark* startMark, Combination combination, Vec2 startPos);
    /// The special: from its own cell to the piece that it was swapped with, and on.
    Routine InitializeSwap(SimpleMark* startMark, SimpleMark* swapMark, Combination combination);

    void CalculateSpeed(int marksInCombo);
    static bool NeedChangeType(ExtraMarkType type) {
        return type != ExtraMarkType::None && type != ExtraMarkType::Purrlark;
    }

private:
    void GetMarksSameType(const Combination& combination, const SimpleMark* mark);
    /// Visits all that share the first piece's food, and gives them its special.
    Routine Run(SimpleMark* first, Combination combination);
    Routine FlyTo(Vec2 target, Ref<Rope> rope);
    Routine CreateRope(Vec2 targetPosition);
    void DestroyEffectObjects();

    std::vector<SimpleMark*> marksSameType;
    std::vector<Ref<Object>> knots;
    std::vector<Ref<Object>> ropes;
};

} // namespace purrlark

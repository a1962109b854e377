#pragma once

#include "interface/effects/HandEffectMode.h"

namespace purrlark {

enum class RestartMoment { BeforeVictoryOrDefeat, AfterVictory, AfterDefeat };

/// What a tutorial sequence does to the level as it starts.
enum class ExtraLevelInitActionType {
    None,
    HideStepCounter,
    InfiniteStepsMode,
    FiveStepsAfterVictory,
    AddPawBoosters,
    AddBombBoosters,
    AddPLBooster,
    SpeedUpAbilityFilling
};

} // namespace purrlark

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

/// The mode that a level's button on the map shows. The level itself does not read it.
enum class LevelModeType { None, Classic, Boss, Time, BusinessCat, Birthday, Honey, Waffles };

} // namespace purrlark

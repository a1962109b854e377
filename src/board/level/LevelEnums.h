#pragma once

namespace purrlark {

enum class RestartMoment { BeforeVictoryOrDefeat, AfterVictory, AfterDefeat };

/// The animation of the tutorial's pointer.
enum class HandEffectMode { None, Clicking, Swiping, Idle };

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

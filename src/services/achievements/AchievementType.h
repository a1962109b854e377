/*
 * Lists the achievements; AchievementsSystem looks up platform ids by these names, so renaming one
 * changes its key.
 */
#pragma once

namespace purrlark {

enum class AchievementType {
    WeekPlaying,
    ThreeStarLevelsCollect,
    ComboPL,
    CloudDissolve,
    CatsFeed,
    TimeSpent,
    FastFeed,
    BonusUsing,
    LastStepVictory,
    LotMarksDestroyed,
    ThreeCatsSimult,
    BombUsed,
    DailyTaskConsecutive,
};

} // namespace purrlark

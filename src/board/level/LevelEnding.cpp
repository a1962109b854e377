/*
 * Decides how a level ends and carries out what follows. Completed orders start final mode, which
 * turns the moves left into specials over several checking passes and then opens the victory
 * panel; running out of moves without them opens the offer of extra steps. Victory() and Defeat()
 * send their reports and store the attempt in an order that the reports depend on. After a defeat,
 * ContinueGame() takes the same level up again, while Restart() loads it anew.
 */
#include "board/level/Level.h"

#include <array>

#include "board/level/LevelAnalytics.h"
#include "board/marks/MarkCollection.h"
#include "data/DataManager.h"
#include "data/debug/DebugControlled.h"
#include "data/progress/SerializeManager.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "features/tasks/DailyTasksManager.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "gameplay/bar/Bar.h"
#include "gameplay/combinations/CombinationFinder.h"
#include "gameplay/score/ScoreManager.h"
#include "gameplay/score/StepManager.h"
#include "interface/level/BuyExtraStepsPanel.h"
#include "interface/level/VictoryPanel.h"
#include "interface/sound/SoundSystem.h"
#include "services/achievements/AchievementsSystem.h"
#include "services/economy/CoinsManager.h"
#include "services/sync/AutoSynchronization.h"
#include "testing/FinalModePredictor.h"

namespace purrlark {
namespace {

constexpr int AllStars = 3;
constexpr int TutorialStepsAfterVictory = 5;
constexpr std::array FinalModeSpecials{ExtraMarkType::VerticalExploder, ExtraMarkType::HorizontalExploder};

AnalyticsEventType RestartEvent(RestartMoment moment) {
    switch (moment) {
    case RestartMoment::AfterVictory: return AnalyticsEventType::RestartLevelAfterVictory;
    case RestartMoment::AfterDefeat: return AnalyticsEventType::RestartLevelAfterDefeat;
    default: return AnalyticsEventType::RestartPlayingLevel;
    }
}

} // namespace

void Level::CheckEndOfGame() {
    if (isFinished) {
        AdvanceFinalMode();
    } else if (bar->isCompleted()) {
        // Tested before the steps, so orders completed with the very last step win the level.
        BeginFinalMode();
    } else if (StepManager::StepsHasEnd()) {
        LevelAnalytics::ReportStepsEnd(*this);
        StepManager::StopTimerIfTimeMode();
        isFinished = true;
        OpenDefeatPanel();
    }
}

void Level::BeginFinalMode() {
    scoreBeforeFinalMode = scoreManager->GetScoreCount();
    if (fiveStepsAfterVictoryMode) {
        // Replaces the steps left before they are saved below, so the prediction counts these five
        // as well.
        StepManager::SetSteps(TutorialStepsAfterVictory);
    }
    stepsBeforeFinalMode = StepManager::StepsOrSecondsLeft();
    predictedFinalModeScore = FinalModePredictor::GetFinalModePredictedScore(
        *currentSettings, DataManager::instance->commonSettings, stepsBeforeFinalMode);
    OffPlayable();
    // Both flags are needed: isFinished alone would make HasEnded() true and no checking loop
    // could start.
    combinationFinder->FinalMode = true;
    isFinished = true;
    StepManager::StopTimerIfTimeMode();
    InteractiveTutorialSystem::instance->FinishTutorial();

    if (StepManager::HasStepsOrSeconds()) {
        GiveExtraFromSteps();
        // The give above stands for the first one, and this flag keeps the next pass from giving
        // again at once. needRechecking was cleared by Settle(), so it is set again to keep the
        // loop going.
        firstCheckingAfterFinish = true;
        needRechecking = true;
    } else {
        AdvanceFinalMode();
    }
}

/// Moves may be left on a quiet board: a give can find no piece to carry its specials. Only a won level gets here, so
/// no path reaches the question of the orders with one left: a decided defeat is finished too, but the end check that
/// decides it ends the checking loop, and HasEnded() lets no other start. The question stays, so that a change to that
/// cannot turn a defeat into a victory.
void Level::AdvanceFinalMode() {
    needRechecking = StepManager::HasStepsOrSeconds() || CheckCombinations();
    if (!needRechecking && bar->isCompleted()) {
        GiveLastStepVictoryAchievement();
        OpenVictoryPanel();
    }
}

void Level::GiveExtraFromSteps() {
    wasGivenExtraForSteps = true;
    const CommonSettings& settings = DataManager::instance->commonSettings;
    // At least 1, since the next line divides by it.
    const int stepsPerExtra = std::max(settings.stepsPerExtraInFinalMode, 1);
    // With 7 steps, 2 steps per extra and at most 5 extras, 7 / 2 gives 3 specials for 6 steps.
    // With 20 steps the limit holds it to 5 specials, and 10 steps wait for the next give.
    const int count = std::min(StepManager::numSteps / stepsPerExtra, settings.maxExtraPerGivingInFinalMode);
    markCollection->MakeRandomExtra(count, FinalModeSpecials);
    StepManager::Decrement(stepsPerExtra * count);
    // A rest too small for another special is dropped, such as the 1 left of 7. If it stayed,
    // AdvanceFinalMode() would keep asking for another pass.
    if (StepManager::numSteps < stepsPerExtra) {
        StepManager::Decrement(StepManager::numSteps);
    }
}

void Level::SkipFinalMode() {
    CurrentMainCheckingProcess.Stop();
    // The stopped routine can no longer clear this itself.
    checkIsRunning = false;
    scoreManager->ResetScore();
    StepManager::SetSteps(0);
    // Whatever final mode had scored so far is replaced by the prediction: 1200 before it and 300
    // predicted give 1500, however far it had run.
    ScoreContainer total(SaturatingAdd(scoreBeforeFinalMode, predictedFinalModeScore), {});
    scoreManager->UnfoldContainer(total);
    OpenVictoryPanel();
}

void Level::GiveLastStepVictoryAchievement() const {
    // No continuation and no give means that the orders were completed with no steps left over.
    if (continuationCounter == 0 && !wasGivenExtraForSteps) {
        AchievementsSystem::instance->OpenAchievement(AchievementType::LastStepVictory);
    }
}

void Level::OpenVictoryPanel() {
    InteractiveTutorialSystem::instance->FinishTutorial();
    // From here HasEnded() is true even in final mode, so no checking loop can start again.
    gameIsFinished = true;
    OffPlayable();
    SoundSystem::instance->PlayMusic(Music::Victory, true);
    vicPanel->object().SetActive(true);
    LevelAnalytics::TryToSendTestingData(*this);
    // The panel reads the stored history, so it comes before the record.
    vicPanel->Initialize(scoreManager->GetScoreCount(), starsCost);
    Victory();
}

void Level::OpenDefeatPanel() {
    InteractiveTutorialSystem::instance->FinishTutorial();
    OffPlayable();
    bar->SadAllVisitors();
    buyExtraStepsPanel->Initialize();
}

int Level::GetStarsCount(int totalScore) const {
    int stars = AllStars;
    // Starts at three stars and goes down while the score is below the cost. With costs of 100,
    // 200 and 300, a score of 250 fails the third and meets the second, so it earns 2. A score
    // equal to a cost earns its star, and at() throws if a needed cost is missing.
    while (stars > 0 && totalScore < starsCost.at(static_cast<std::size_t>(stars - 1))) {
        --stars;
    }
    return stars;
}

void Level::StorePlayedTime() const {
    Preferences::SetFloat("LastPlayedLevelTime", static_cast<float>(Time::Now() - startPlayTime));
}

void Level::Victory() {
    DebugControlled::SetTimeScale();
    StorePlayedTime();
    const int index = SerializeManager::levelIndex();
    const int score = scoreManager->GetScoreCount();
    const int stars = GetStarsCount(score);

    // The steps from here down to the coin present ask what was stored before this victory. Adding
    // the record earlier would make a first victory look like a repeat.
    CountVictory();
    LevelAnalytics::ReportVictory(*this);
    DailyTasksManager::instance->RegisterStars(index, stars);
    if (!SerializeManager::ContainsHistoryForCurrentLevel(false)) {
        DailyTasksManager::instance->RegisterFirstAttempt();
    }
    // The present is paid only when the stored stars were fewer than three, so winning with three
    // stars again pays nothing.
    if (stars == AllStars && SerializeManager::GetStarsCountFromHistory() < AllStars) {
        CoinsManager::Add(DataManager::instance->commonSettings.GoldFishPresentOnAllStars);
    }
    SerializeManager::UnlockNextLevels();
    SerializeManager::AddAndSaveNewLevelHistory({index, score, stars});
    InteractiveTutorialSystem::instance->ResubcsribeTutorialStarts();
    SyncIfDue();
}

void Level::CountVictory() {
    if (SerializeManager::ContainsHistoryForCurrentLevel(true)) {
        return;
    }
    if (SerializeManager::CheckForEndBonusCity()) {
        Preferences::SetInt("BonusCityIsFinished", 1);
    }
    Preferences::Increment("DailyLevelVictoryCount");
    // SyncIfDue() sets this counter back to zero; the daily one above is left alone there.
    Preferences::Increment("LevelVictoryCount");
}

void Level::SyncIfDue() {
    AutoSynchronization& sync = *AutoSynchronization::instance;
    if (Preferences::GetInt("LevelVictoryCount") >= sync.AutoSyncSettings.EachLevelCount) {
        // Reset before the synchronization starts, so the next victory begins a new count. With
        // EachLevelCount at 3, each third counted victory starts one.
        Preferences::SetInt("LevelVictoryCount", 0);
        StartRoutine(sync.AutoSync());
    }
}

void Level::Defeat(bool autoLoadMap) {
    StorePlayedTime();
    LevelAnalytics::ReportDefeat(*this);
    // A defeat is stored with no score and no stars, whatever was reached. It stands between the
    // two reports because the second one counts it.
    SerializeManager::AddAndSaveNewLevelHistory({SerializeManager::levelIndex(), 0, 0});
    LevelAnalytics::ReportRecordedDefeat(*this);
    if (autoLoadMap) {
        Scenes::Load("MapLoading");
    }
}

void Level::ContinueGame() {
    LevelAnalytics::Report(AnalyticsEventType::ContinueLevelAfterDefeat);
    OnStableState.Raise();
    // The end state is undone before the input opens; with isFinished still set,
    // StartMoveChecking() would refuse the next move.
    StepManager::TimerIsUp = false;
    isFinished = false;
    combinationFinder->FinalMode = false;
    bar->JoyAllVisitorsWithCrowdedPlates();
    OnPlayable();
    SoundSystem::instance->PlayMusic(Music::Level, true);
    Preferences::Increment("ContinuationsCounter");
    ++continuationCounter;
    // Comes after OnPlayable(), because a request with the input closed does nothing.
    TryToRequestAutoPlayStep();
}

void Level::Restart(RestartMoment restartMoment) {
    onPaused = false;
    DebugControlled::SetTimeScale();
    // Leaving a level after spending steps counts as a defeat. After a victory the attempt is
    // already stored, and an untouched level leaves no record. Defeat() gets false because the
    // level is loaded below, not the map.
    if (restartMoment != RestartMoment::AfterVictory && !StepManager::StepsNotSpent) {
        Defeat(false);
    }
    LevelAnalytics::Report(RestartEvent(restartMoment));
    Scenes::Load("LevelLoading");
}

} // namespace purrlark

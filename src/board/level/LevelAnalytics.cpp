/*
 * Turns the state of the level in play into events for several analytics services. The figures
 * come partly from the Level passed in and partly from static state in SerializeManager,
 * StepManager, BonusManager and CoinsManager, so a report has to go out while these still describe
 * the attempt. D2D and AppMetrica calls are guarded here by their own switches, while Firebase
 * events go through LogIfEnabled(). Small helpers build the values that a victory and a defeat
 * have in common.
 */
#include "board/level/LevelAnalytics.h"

#include <numeric>

#include "board/level/Level.h"
#include "data/DataManager.h"
#include "data/debug/DebugControlled.h"
#include "data/level/LevelSettings.h"
#include "data/progress/SerializeManager.h"
#include "data/types/BonusType.h"
#include "engine/storage/Preferences.h"
#include "features/supercats/SuperCatSystem.h"
#include "gameplay/bar/Bar.h"
#include "gameplay/boosters/BonusManager.h"
#include "gameplay/score/ScoreManager.h"
#include "gameplay/score/StepManager.h"
#include "platform/analytics/Channels.h"
#include "services/analytics/AppMetricaAnalyticsSystem.h"
#include "services/backend/FirebaseSystem.h"
#include "services/economy/CoinsManager.h"
#include "testing/TestingData.h"
#include "testing/TestingSystem.h"

namespace purrlark {
namespace {

std::string ProgressionName() {
    // Level index 12 gives "Level_12". The start and the end of a progression both take the name
    // from here, so the index must not change between them.
    return fmt::format("Level_{}", SerializeManager::levelIndex());
}

int ScoreOf(const Level& level) {
    return level.scoreManager->GetScoreCount();
}

int StarsOf(const Level& level) {
    // Worked out from the current score at each call, so a report sent after a score reset would
    // give other stars.
    return level.GetStarsCount(ScoreOf(level));
}

void EndProgression(const Level& level, bool isWon) {
    if (DebugControlled::settings.enableD2DEvents) {
        D2DAnalytics::EndProgressionEvent(ProgressionName(), isWon,
                                          {{"Turns", StepManager::SpentSteps},
                                           {"Bomb", BonusManager::GetUsedBonusCount(BonusType::Bomb)},
                                           {"Purrlark", BonusManager::GetUsedBonusCount(BonusType::Purrlark)},
                                           {"Paw", BonusManager::GetUsedBonusCount(BonusType::Paw)},
                                           {"Extra Turns Buys", level.continuationCounter}},
                                          {{"Stars", StarsOf(level)}, {"Score", ScoreOf(level)}});
    }
}

AnalyticsParameters::Parameters CompletionOf(const Level& level) {
    // The counts of all booster types are added into one figure: 2, 0 and 1 give 3.
    const auto& boostersUsed = BonusManager::useBonusCountOnCurrentLevel;
    return AnalyticsParameters::LevelCompletingInfoParameter(
        SerializeManager::levelIndex(), ScoreOf(level), StarsOf(level),
        std::reduce(boostersUsed.begin(), boostersUsed.end()), SuperCatSystem::instance->CurrentCatType(),
        !SerializeManager::ContainsHistoryForCurrentLevel(false), CoinsManager::CoinsCount());
}

} // namespace

void LevelAnalytics::Report(AnalyticsEventType type) {
    FirebaseSystem::LogIfEnabled(type, {AnalyticsParameters::LevelIndexParameter(SerializeManager::levelIndex())});
}

void LevelAnalytics::ReportStart() {
    // Set outside the switch below, so that crash reports carry the level even when D2D events are
    // off.
    CrashReporter::SetKey("level_index", std::to_string(SerializeManager::levelIndex()));
    if (DebugControlled::settings.enableD2DEvents) {
        D2DAnalytics::StartProgressionEvent(ProgressionName(), ProgressionName());
    }
}

void LevelAnalytics::ReportSpecialPair(ExtraMarkType a, ExtraMarkType b, bool byBonus) {
    // The same pair is logged under a different event when a booster brought it about, which keeps
    // the player's own combinations apart.
    FirebaseSystem::LogIfEnabled(byBonus ? AnalyticsEventType::ExtraBonusCombo : AnalyticsEventType::ExtraCombo,
                                 AnalyticsParameters::CombineExtraParameter(SerializeManager::levelIndex(), a, b));
}

void LevelAnalytics::ReportLongCombo(int cascades) {
    FirebaseSystem::LogIfEnabled(AnalyticsEventType::LongCombo,
                                 AnalyticsParameters::LongComboParameters(SerializeManager::levelIndex(), cascades));
}

void LevelAnalytics::ReportStepsEnd(const Level& level) {
    if (DebugControlled::settings.enableAppMetricaEvents) {
        // The counter holds the continuations already made, so the first time the moves run out
        // sends 1, and after two continuations it sends 3.
        AppMetricaAnalyticsSystem::instance->SendStepsEndAppMetricaEvent(level.continuationCounter + 1);
    }
}

void LevelAnalytics::ReportVictory(const Level& level) {
    const int index = SerializeManager::levelIndex();
    // The same history check as in CountVictory(): a level already found there sends no second
    // level-up.
    if (DebugControlled::settings.enableD2DEvents && !SerializeManager::ContainsHistoryForCurrentLevel(true)) {
        // The balance is read before Victory() adds the goldfish for a first full set of stars, so
        // that present is not in the figure.
        D2DAnalytics::LevelUp(index, {{"Goldfish", CoinsManager::CoinsCount()},
                                      {"PawBonus", BonusManager::GetBonusCount(BonusType::Paw)},
                                      {"BombBonus", BonusManager::GetBonusCount(BonusType::Bomb)},
                                      {"PurrlarkBonus", BonusManager::GetBonusCount(BonusType::Purrlark)}});
    }
    EndProgression(level, true);
    if (DebugControlled::settings.enableLogEvents) {
        EngineAnalytics::CustomEvent("level_complete", {{"level_index", index}});
    }
    FirebaseSystem::LogIfEnabled(AnalyticsEventType::LevelVictory, CompletionOf(level));
    if (DebugControlled::settings.enableAppMetricaEvents) {
        AppMetricaAnalyticsSystem& channel = *AppMetricaAnalyticsSystem::instance;
        channel.SendVictoryAppMetricaEvent(StarsOf(level), level.continuationCounter, ScoreOf(level),
                                           level.stepsBeforeFinalMode);
        channel.SendCountOfDefeatsBeforeVictoryEvent(index);
        channel.SendUserInsistencyEvent();
    }
}

void LevelAnalytics::ReportDefeat(const Level& level) {
    EndProgression(level, false);
    FirebaseSystem::LogIfEnabled(AnalyticsEventType::LevelDefeat, CompletionOf(level));
    const CommonSettings& settings = DataManager::instance->commonSettings;
    // The two tests are independent, so one defeat can send both events, one or neither. Both
    // limits are inclusive: with a limit of 3 foods left, 3 counts as almost done and 4 does not.
    if (level.bar->CalculateOrderCompletionValue() >= settings.almostDoneCompletitionValue) {
        Report(AnalyticsEventType::AlmostDoneDefeatType1);
    }
    if (level.bar->GetOrderFoodLeftCount() <= settings.almostDoneFoodLeftCount) {
        Report(AnalyticsEventType::AlmostDoneDefeatType2);
    }
}

void LevelAnalytics::ReportRecordedDefeat(const Level& level) {
    if (DebugControlled::settings.enableAppMetricaEvents) {
        // Defeat() leaves the score and the bar alone between the two reports, so these figures
        // agree with those of ReportDefeat().
        AppMetricaAnalyticsSystem::instance->SendDefeatAppMetricaEvent(
            StarsOf(level), level.continuationCounter, ScoreOf(level), StepManager::numSteps,
            level.bar->CalculateOrderCompletionValue(), level.bar->GetOrderFoodLeftCount());
    }
}

void LevelAnalytics::TryToSendTestingData(const Level& level) {
    // Extra steps from a continuation, or cheats, would make the attempt useless for comparison,
    // so nothing is sent to either receiver.
    if (level.continuationCounter > 0 || Preferences::GetInt("cheatsWereUsed") != 0) {
        return;
    }
    // The score and the steps left are those that BeginFinalMode() saved, so what final mode adds
    // to the score stays out of the record.
    const TestingData record{.scoreBeforeFinalMode = level.scoreBeforeFinalMode,
                             .stepsBeforeFinalMode = level.stepsBeforeFinalMode,
                             .minimalSteps = StepManager::MinimalStepsCount,
                             .stepsGotFromCoffee = StepManager::StepsGotFromCoffee,
                             .stepsSpent = StepManager::SpentSteps};
    if (DebugControlled::settings.autoSendTestingDatas) {
        FirebaseSystem::instance->SendTestingData(SerializeManager::levelIndex(), level.currentSettings->version,
                                                  record);
    }
    // Told whether or not the automatic sending is on. Without a testing system there is no one to
    // tell.
    if (TestingSystem::instance) {
        TestingSystem::instance->OnLevelVictory(record, level.currentSettings->version);
    }
}

} // namespace purrlark

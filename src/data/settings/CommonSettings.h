#pragma once

#include "engine/storage/Record.h"

namespace purrlark {

/// The game-wide tuning record, reached through DataManager. The names are the keys of its file, misspellings and all.
struct CommonSettings {
    int NumberOfTryBeforeRegenerate = 30; ///< Deals tried before the board is built anew.
    float DefaultTimeScale = 1;           ///< Unused.
    float FinalModeTimeScale = 3;
    int GoldFishPresentOnAllStars = 100; ///< Paid the first time that a level is won with three stars.
    int scorePointsPerStep = 30;         ///< Unused.
    int stepsWithoutFoodToSadCat = 5;
    int stepsPerExtraInFinalMode = 1;   ///< Moves left that buy one special in final mode.
    int secondsPerExtraInFinalMode = 5; ///< Unused.
    int maxExtraPerGivingInFinalMode = 10;
    int lifesMaximum = 5;
    float comboScoreMultiplier = 0.2f;        ///< Each cascade adds this share to the score of its pass.
    bool blockSleep = false;                  ///< Keeps the screen awake.
    float almostDoneCompletitionValue = 0.9f; ///< A defeat this close is reported as a near miss.
    int almostDoneFoodLeftCount = 3;

    int maxFlyingMealsPerVisitor = 5;
    float flyingFoodForwardSpeed = 9;
    float flyingFoodDeviationForceP1 = 4.5f;
    float flyingFoodDeviationForceP2 = 3.5f;
    float flyingFoodStepSize = 0.15f;
    float flyingFoodForwardSpeedDelta = 2;
    float flyingFoodResizeDistance = 5;

    float TimeBetweenCheckingForFallingMarks = 0.2f;
    float isMovingThreshold = 0.03f; ///< World units per movement check.
    float isNoMovingThreshold = 0.001f;
    float waitTimeForMarkDie = 0.2f;
    float gravityScale = 3;

    float swapSpeed = 6;
    float abilitySwapSpeed = 2;
    float slideSpeed = 10.8f;
    float rowSwapSpeed = 4;
    float adivceSwapDistance = 0.08f;
    float adviceSwapLatency = 0.05f;
    int timeToAdvice = 5; ///< Idle seconds before the hint.

    int LengthNoMovingRegistration = 10;  ///< Still checks in a row after which a piece has stopped.
    int LengthFallingRegistration = 1;    ///< Moving checks in a row after which a piece is falling.
    float ExtraExpandMultiplier = 1.3f;   ///< Unused.
    int PurrlarkMiltiplierCost = 4;       ///< The cascade that earns a bonus special.
    float ControlTypeProbability = 0.66f; ///< The chance that a retyped piece heeds its neighbours.
    int MaxLivesOfExtraMark = 3;          ///< Unused.
    float maxTranslationSpeed = 0.12f;    ///< Unused.
    float MarkChecksPeriod = 0.01f;       ///< Seconds between a piece's movement checks.

    int FodderLifesCount = 3;
    int countPerFodder = 3; ///< The food that a full fodder piece counts for.
    int boxLifesCount = 2;
    float beatHeightMultiplier = 2.55f; ///< In rows.
    float bubbleFlyingSpeed = 4;
    float platformSpeed = 1.5f;
    int timeMarkIncrementValueInSeconds = 5; ///< Unused.
    int coffeMarkIncrementValueInSteps = 5;

    float swipeDeadZone = 2;             ///< In world units.
    int finalModeTapCount = 3;           ///< The tap that skips final mode.
    int DefaultSimpleMarkCost = 10;      ///< Points.
    int DefaultExtraSimpleMarkCost = 30; ///< Points.
    int DefaultNumSteps = 30;            ///< Unused.

    float flyingRewardAwaitTimeBeforeFly = 1.05f;
    float flyingRewardPositionDeviation = 1;
    int maximumFlyingRewardCount = 5;
    float flyingBonusForwardSpeed = 0.9f;
    float flyingBonusStepSize = 0.9f;

    void Fields(Archive& archive) {
        PURRLARK_BOUNDED(archive, NumberOfTryBeforeRegenerate, 1, 1000);
        PURRLARK_BOUNDED(archive, DefaultTimeScale, 0.1, 10);
        PURRLARK_BOUNDED(archive, FinalModeTimeScale, 0.1, 10);
        PURRLARK_BOUNDED(archive, GoldFishPresentOnAllStars, 1, 1000);
        PURRLARK_BOUNDED(archive, scorePointsPerStep, 0, 1000);
        PURRLARK_BOUNDED(archive, stepsWithoutFoodToSadCat, 1, 100);
        PURRLARK_BOUNDED(archive, stepsPerExtraInFinalMode, 1, 100);
        PURRLARK_BOUNDED(archive, secondsPerExtraInFinalMode, 1, 100);
        PURRLARK_BOUNDED(archive, maxExtraPerGivingInFinalMode, 1, 100);
        PURRLARK_BOUNDED(archive, lifesMaximum, 1, 20);
        PURRLARK_BOUNDED(archive, comboScoreMultiplier, 0, 10);
        archive.Field("blockSleep", blockSleep);
        PURRLARK_BOUNDED(archive, almostDoneCompletitionValue, 0, 1);
        PURRLARK_BOUNDED(archive, almostDoneFoodLeftCount, 0, 1000);
        PURRLARK_BOUNDED(archive, maxFlyingMealsPerVisitor, 1, 50);
        PURRLARK_BOUNDED(archive, flyingFoodForwardSpeed, 0.1, 100);
        PURRLARK_BOUNDED(archive, flyingFoodDeviationForceP1, 0, 100);
        PURRLARK_BOUNDED(archive, flyingFoodDeviationForceP2, 0, 100);
        PURRLARK_BOUNDED(archive, flyingFoodStepSize, 0.01, 10);
        PURRLARK_BOUNDED(archive, flyingFoodForwardSpeedDelta, 0, 100);
        PURRLARK_BOUNDED(archive, flyingFoodResizeDistance, 0.01, 100);
        PURRLARK_BOUNDED(archive, TimeBetweenCheckingForFallingMarks, 0.01, 5);
        PURRLARK_BOUNDED(archive, isMovingThreshold, 0.0001, 1);
        PURRLARK_BOUNDED(archive, isNoMovingThreshold, 1e-05, 1);
        PURRLARK_BOUNDED(archive, waitTimeForMarkDie, 0, 5);
        PURRLARK_BOUNDED(archive, gravityScale, 0.1, 50);
        PURRLARK_BOUNDED(archive, swapSpeed, 0.5, 60);
        PURRLARK_BOUNDED(archive, abilitySwapSpeed, 0.5, 60);
        PURRLARK_BOUNDED(archive, slideSpeed, 0.5, 100);
        PURRLARK_BOUNDED(archive, rowSwapSpeed, 0.5, 60);
        PURRLARK_BOUNDED(archive, adivceSwapDistance, 0, 1);
        PURRLARK_BOUNDED(archive, adviceSwapLatency, 0, 5);
        PURRLARK_BOUNDED(archive, timeToAdvice, 1, 600);
        PURRLARK_BOUNDED(archive, LengthNoMovingRegistration, 1, 100);
        PURRLARK_BOUNDED(archive, LengthFallingRegistration, 1, 100);
        PURRLARK_BOUNDED(archive, ExtraExpandMultiplier, 0, 10);
        PURRLARK_BOUNDED(archive, PurrlarkMiltiplierCost, 1, 100);
        PURRLARK_BOUNDED(archive, ControlTypeProbability, 0, 1);
        PURRLARK_BOUNDED(archive, MaxLivesOfExtraMark, 1, 100);
        PURRLARK_BOUNDED(archive, maxTranslationSpeed, 0.001, 10);
        PURRLARK_BOUNDED(archive, MarkChecksPeriod, 0.001, 0.05);
        PURRLARK_BOUNDED(archive, FodderLifesCount, 1, 20);
        PURRLARK_BOUNDED(archive, countPerFodder, 1, 20);
        PURRLARK_BOUNDED(archive, boxLifesCount, 1, 20);
        PURRLARK_BOUNDED(archive, beatHeightMultiplier, 0, 20);
        PURRLARK_BOUNDED(archive, bubbleFlyingSpeed, 0.1, 100);
        PURRLARK_BOUNDED(archive, platformSpeed, 0.1, 100);
        PURRLARK_BOUNDED(archive, timeMarkIncrementValueInSeconds, 1, 100);
        PURRLARK_BOUNDED(archive, coffeMarkIncrementValueInSteps, 1, 20);
        PURRLARK_BOUNDED(archive, swipeDeadZone, 0.01, 5);
        PURRLARK_BOUNDED(archive, finalModeTapCount, 1, 100);
        PURRLARK_BOUNDED(archive, DefaultSimpleMarkCost, 1, 1000);
        PURRLARK_BOUNDED(archive, DefaultExtraSimpleMarkCost, 1, 1000);
        PURRLARK_BOUNDED(archive, DefaultNumSteps, 1, 99);
        PURRLARK_BOUNDED(archive, flyingRewardAwaitTimeBeforeFly, 0, 10);
        PURRLARK_BOUNDED(archive, flyingRewardPositionDeviation, 0, 10);
        PURRLARK_BOUNDED(archive, maximumFlyingRewardCount, 1, 50);
        PURRLARK_BOUNDED(archive, flyingBonusForwardSpeed, 0.01, 100);
        PURRLARK_BOUNDED(archive, flyingBonusStepSize, 0.01, 10);
        archive.Require(isNoMovingThreshold <= isMovingThreshold, "isNoMovingThreshold",
                        "a piece would stop before it is seen to move");
    }
};

} // namespace purrlark

#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "board/level/LevelEnums.h"
#include "board/level/TutorialBlockMarksType.h"
#include "data/Container.h"
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "gameplay/combinations/Combination.h"
#include "interface/effects/HandEffectMode.h"

namespace purrlark {

class AutoPlayer;
class Bar;
class BuyExtraStepsPanel;
class CombinationFinder;
class LevelGenerator;
class MarkCollection;
class PauseMenu;
class ScoreManager;
class StepManager;
class SuperCatAbilityManager;
class SwipeControl;
class Table;
class VictoryPanel;
struct LevelData;
struct LevelSettings;

/// The controller of one attempt at a level: it settles the board after every change and decides how the attempt ends.
/// The level generator adds it to the scene's main object once the board is built.
class Level : public Component {
public:
    /// Empty outside the level scene, and in it until the board is built.
    static inline Ref<Level> level;

    /// These two lose their listeners when the level ends.
    static inline Event<Level&> OnLevelInitialized;
    /// Raised when the board has settled and the level goes on.
    static inline Event<> OnStableState;
    /// These two keep theirs.
    static inline Event<> OnLevelCreated;
    static inline Event<> OnLevelLeft;

    /// 1 at rest, and one more after each removal pass of a move.
    static inline int ComboCounter = 1;
    /// The cascade has earned a special: of the pieces that the next pass deals anew, the one at that index.
    static inline bool ComboExtraRequest = false;
    static inline int ComboExtraRequestIndex = 0;
    static inline int ComboExtraRequestCounter = 0;

    static inline bool onPaused = false;
    static inline bool isTimeMode = false;
    static inline int defaultTimeInTimeMode = 0;
    /// The level is decided: the orders are done, or the moves are used up.
    static inline bool isFinished = false;

    Ref<ScoreManager> scoreManager;
    Ref<SwipeControl> swipeControl;
    Ref<StepManager> stepManager;
    Ref<Table> table;
    Ref<CombinationFinder> combinationFinder;
    Ref<Bar> bar;
    Ref<AutoPlayer> autoPlayer;
    Ref<SuperCatAbilityManager> superCatAbilityManager;
    Ref<PauseMenu> pauseMenu;
    /// The generator beside this component owns these two.
    MarkCollection* markCollection = nullptr;
    const LevelSettings* currentSettings = nullptr;

    std::array<int, 3> starsCost{};
    /// The victory panel has opened.
    bool gameIsFinished = false;
    /// Continuations bought in this attempt.
    int continuationCounter = 0;
    /// For judging a level's design.
    int reshuffleCount = 0;
    bool BombMadnessModeIsEnabled = false;

    /// Set when the last order is done. In time mode the steps are seconds.
    int scoreBeforeFinalMode = 0;
    int predictedFinalModeScore = 0;
    int stepsBeforeFinalMode = 0;

    void Initialize(LevelGenerator& levelGenerator, const LevelData& levelData);

    /// Pieces fall only while the physics runs.
    void EnablePhysics();
    void StopPhysics();
    void OnPlayable();
    void OffPlayable();
    /// After a refused swap: opens the input, and sees to whatever came due while it was closed.
    void ResumePlay();
    void SwipeControlSetActive(bool value);

    void SetAllNeighbors();
    void ResetHot();
    bool CheckCombinations();
    /// A random possible move of that kind; its SwapDirection says where its third piece goes.
    std::optional<Combination> GetPreCombination(const std::optional<std::vector<SimpleMarkType>>& preferTypes = {},
                                                 PreComboType hasPreComboType = PreComboType::None);
    SimpleMark* GetCustomExtraMark(ExtraMarkType extraType, bool randomStart);
    bool CurrentLevelIsBossOrHoneyCat() const;

    // Settling

    /// Starts the checking loop, unless it is running.
    void StartMoveChecking();
    /// Lets an idle level reach its end check.
    void StartCheckingIfIsPlayable();
    bool IsChecking() const { return checkIsRunning; }
    Routine WaitForAllMarksStop();

    /// One removal pass: of every match, or of the given set. One asked for during another does nothing.
    Routine DeleteCombinations(Container<ScoreContainer> scoreContainer);
    Routine DeleteCustomCombination(Combination customCombination, Container<ScoreContainer> scoreContainer);
    /// Removes the whole board, unscored.
    Routine DeleteAllMarks();
    /// Hands the result of a pass to the score, the super cat and the visitors.
    void DeliverScore(ScoreContainer& scoreContainer);

    static void IncrementComboCounter();
    static float GetComboMultiplier();

    void MovePlatforms();
    Routine MovePlatformsCoroutine(bool setPlayable);

    /// The reshuffle, with its animation. The input is closed until the board has settled after it.
    Routine FridgeRetypingCoroutine(bool showTextEffect);
    void RetypeAllMarks(bool deleteSubMarks);

    void TryToRequestAutoPlayStep();

    // The end

    /// The victory panel or the offer to continue has opened.
    bool HasEnded() const;
    void SkipFinalMode();
    int GetStarsCount(int totalScore) const;
    /// Records a lost attempt.
    void Defeat(bool autoLoadMap);
    /// Takes the life that a lost or abandoned attempt costs: at most one, none before the first move and none once the
    /// level is won. Everything that charges for an attempt goes through here.
    void TakeLifeForAttempt();
    /// Whether leaving now would cost that life.
    bool AttemptOwesLife() const;
    /// After the player has bought more moves, which the caller adds first.
    void ContinueGame();
    void Restart(RestartMoment restartMoment);

    // Tutorials

    /// Applied at once on a playable board, otherwise when it next settles.
    void SetBlockMarksMode(TutorialBlockMarksType mode);
    /// The pointer is placed when a blocking mode next selects pieces.
    void SetHandEffectMode(HandEffectMode mode);
    static PreComboType GetPreComboType(TutorialBlockMarksType mode);
    void SetMarkMaskObjectActive(bool value);
    void SetMarkMasksActive(bool value);

    void HideStepCounter();
    void EnableInfiniteStepsMode();
    void EnableFiveStepsAfterVictoryMode() { fiveStepsAfterVictoryMode = true; }
    void SetAbilityFillingSpeedMultiplier(float value);

    // Abilities and modes

    /// The curve maps a draw from 0 to 1 to a BonusType. Does nothing when no piece accepts that booster.
    void UseRandomBonusOnRandomMark(const Curve& probabilityCurve);
    void EnableBotFor(int stepCount);
    void EnableMarkChooseMode(int markCount, bool onlyAdjacentByRow, bool chooseWholeRow,
                              std::function<bool(const SimpleMark&)> markPredicate);
    void DisableMarkChooseMode();
    Routine SwitchRows(SimpleMark* markFromFirstRow, Direction direction, Container<bool> successContainer);
    Routine SwitchMarks(SimpleMark* markOne, SimpleMark* markTwo, Container<bool> successContainer);
    void EnableMultiplyingScoreFor(float multiplier, int stepCount);
    void EnableBombMadnessFor(int stepCount);
    bool AllCellsHasMarks() const;

private:
    void FindSiblings();
    void ResetPlayState();
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
    void ReturnHeldLife();

    Routine MainCheckingProcess();
    Routine CheckingPass();
    Routine RemovalPass(Routine removal);
    Routine WaitForFlyingMeals();
    bool IsDisturbed() const;
    void Settle();
    void CountDownModes();
    Routine RequestAutoPlayStep();

    bool HasPossibleMove();
    Routine NoPrecombinationsCoroutine();
    void GiveBombForWantOfMoves();

    void CheckEndOfGame();
    void BeginFinalMode();
    void AdvanceFinalMode();
    void GiveExtraFromSteps();
    void GiveLastStepVictoryAchievement() const;
    void OpenVictoryPanel();
    void OpenDefeatPanel();
    void Victory();
    void StorePlayedTime() const;
    static void CountVictory();
    void SyncIfDue();

    void ApplyBlockMode();
    std::optional<Combination> ProcessMarksBlockMode();
    std::optional<Combination> SelectForBlockMode();
    std::optional<Combination> GetBestPLPreCombo();
    std::optional<Combination> GetCakePreCombo() const;
    void ProcessHandEffectMode(const Combination& selection);

    Routine Rearrange(Routine exchange);

    Ref<VictoryPanel> vicPanel;
    Ref<BuyExtraStepsPanel> buyExtraStepsPanel;

    RoutineHandle CurrentMainCheckingProcess;
    bool checkIsRunning = false;
    bool needRechecking = false;
    bool isDeleting = false;
    bool isReshuffling = false;
    bool containsIce = false;
    /// Starts true, so that the check of the first deal moves no platform.
    bool platformsWereMoved = true;

    double startPlayTime = 0;
    bool wasGivenExtraForSteps = false;
    bool firstCheckingAfterFinish = false;
    bool fiveStepsAfterVictoryMode = false;
    bool lifeWasTaken = false;
    bool lifeIsHeldByPause = false;

    int stepCountForTemporaryBotMode = 0;
    bool scoreMultiplyingIsEnabled = false;

    TutorialBlockMarksType MarksBlockMode = TutorialBlockMarksType::None;
    HandEffectMode handEffectMode = HandEffectMode::None;
    bool IsWaitingForMarksBlockProcess = false;
    bool IsWaitingForHandEffect = false;
};

} // namespace purrlark

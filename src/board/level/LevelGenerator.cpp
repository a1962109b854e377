/*
 * Builds a level from its stored settings and starts it. Wake() reads the settings and adds the
 * helpers, then Start() has the table, the pieces and their pools made and a start position
 * searched for. Only a finished board gets a Level, which is connected to the bar and the tutorial
 * before its first check. A failure in reading or building ends in GiveUp(), which remembers the
 * refused level and loads the map instead.
 */
#include "board/level/LevelGenerator.h"

#include <stdexcept>

#include "board/level/Level.h"
#include "board/marks/MarkCollection.h"
#include "board/marks/MarkGenerator.h"
#include "board/marks/SimpleMark.h"
#include "board/table/Table.h"
#include "board/table/TableBuilder.h"
#include "data/Configurations.h"
#include "data/DataManager.h"
#include "data/debug/DebugControlled.h"
#include "data/level/LevelData.h"
#include "data/progress/SerializeManager.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Content.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "gameplay/bot/AutoPlayer.h"
#include "gameplay/combinations/CombinationFinder.h"
#include "gameplay/hint/Prompter.h"
#include "gameplay/score/StepManager.h"
#include "testing/TestingSystem.h"

namespace purrlark {
namespace {

constexpr int MaxDeals = 300;
/// With few foods a deal holds more matches than the usual tries can break up, so later deals are given more.
constexpr int PlainDeals = 50;
constexpr int PatienceFactor = 20;

} // namespace

LevelGenerator::LevelGenerator() = default;
LevelGenerator::~LevelGenerator() = default;

void LevelGenerator::Wake() {
    CreateCatalogs();
    try {
        ReadLevelSettingsFromJSON(SerializeManager::levelIndex());
    } catch (const std::exception& error) {
        // Reading can fail after the settings were stored, for example while they are being
        // adjusted. Start() takes empty settings as the sign not to build.
        levelSettings.reset();
        GiveUp(error);
    }
    combinationFinder = object().Add<CombinationFinder>();
    object().Add<Bar>();
    if (DebugControlled::settings.prompterEnabled) {
        object().Add<Prompter>();
    }
    object().Add<AutoPlayer>();
}

void LevelGenerator::Start() {
    if (levelSettings && templates.cell && templates.ground) {
        Generate();
    }
}

void LevelGenerator::Generate() {
    try {
        CheckSeats();
        BuildBoard();
    } catch (const std::exception& error) {
        GiveUp(error);
        return;
    }
    // Outside the try block, so only a board that was fully built gets here, and an exception from
    // the start itself does not lead to GiveUp().
    StartLevel();
}

void LevelGenerator::OnDestroy() {
    OnLevelGenerationCompleted.Clear();
}

void LevelGenerator::CreateCatalogs() {
    InGameObjectsCatalog = Object::Create("InGameObjects");
    PoolsCatalog = InGameObjectsCatalog->AddChild("Pools");
}

void LevelGenerator::ReadLevelSettingsFromJSON(int levelIndex) {
    // A fault of the file itself is the file's, however the level was to be changed after.
    isBroughtFromOutside = Content::IsReplaced(Configurations::LevelPath(levelIndex)) && !TestingSystem::instance;
    levelSettings = Configurations::GetLevelSettings(levelIndex);
    // Once adjustSettings is to change the level, a later fault may come from that change, so it
    // is no longer blamed on the file.
    isBroughtFromOutside = isBroughtFromOutside && !adjustSettings;
    if (TestingSystem::instance) {
        TestingSystem::instance->PrepareLevel(*levelSettings);
    }
    if (adjustSettings) {
        adjustSettings(*levelSettings);
    }
    // Taken last, so that changes by the testing system and adjustSettings are counted.
    StepManager::defaultNumSteps = levelSettings->DefaultNumSteps;
}

// A shipped level that will not open is ours to mend; a file laid over it came from outside.
void LevelGenerator::GiveUp(const std::exception& reason) const {
    const int index = SerializeManager::levelIndex();
    const std::string path = Configurations::LevelPath(index);
    const std::string_view what = reason.what();
    // A message that already starts with the path is kept as it is, so the path is not named
    // twice.
    const std::string where = what.starts_with(path) ? std::string(what) : fmt::format("{}: {}", path, what);
    if (isBroughtFromOutside) {
        Content::WarnOfReplaced(path, fmt::format("Level {} cannot be played: {}", index, where));
    } else {
        Log::Error("Level {} cannot be played: {}", index, where);
    }
    DataManager::instance->refusedLevelIndex = index;
    InGameObjectsCatalog->SetActive(false);
    Scenes::Load("MapLoading");
}

void LevelGenerator::CheckSeats() const {
    const auto seats = std::ssize(barSetup.visitorsPositions);
    const int wanted = levelSettings->visitorsOnTableCount;
    // More visitors than seats are accepted if the orders fit: with 3 seats, 5 wanted visitors
    // pass with 2 orders but throw with 4. Fewer than 1 always throws.
    if (wanted < 1 || (wanted > seats && std::ssize(levelSettings->GetOrders()) > seats)) {
        throw std::out_of_range(fmt::format("visitorsOnTableCount: the bar seats 1 to {}, not {}", seats, wanted));
    }
}

void LevelGenerator::BuildBoard() {
    // The start position is judged with this level's walls, not the last one's.
    SimpleMark::levelContainsSubMarks = levelSettings->ScanForSubMarksMechanics();
    SimpleMark::levelContainsWalls = levelSettings->ScanForMechanic(LevelMechanicType::Wall);

    table = object().Add<Table>();
    TableBuilder(templates, *levelSettings).GenerateTable(*table);
    // One for each cell, and more for a cell where one layer lies on another.
    submarksPool.emplace(templates.subMark, table->Count(), true, PoolsCatalog, "SubMark_");
    placeHoldersPool.emplace(templates.placeHolder, table->Count(), false, PoolsCatalog, "PlaceHolder_");
    markCollection = MarkGenerator::Generate(templates.mark, *levelSettings, *table, *submarksPool, *placeHoldersPool);
    // Sized by the number of pieces, so it can only be made after them.
    flyingMealPool.emplace(flyingMealPrefab, markCollection->Count(), true, PoolsCatalog, "FlyingMeal_");

    FindStartPosition();
    markCollection->CheckPostGenerateThings();
    table->CreateAdditionObjects(*markCollection);
    markCollection->CheckSlidePointOnStaticMarks();
}

/// One without a match and with a move.
void LevelGenerator::FindStartPosition() {
    const int tries = DataManager::instance->commonSettings.NumberOfTryBeforeRegenerate;
    const auto startTypes = levelSettings->GetStartFilteredSimpleTypeList();
    const auto redraw = [&startTypes](SimpleMark& mark) {
        // Pieces placed by the level's design keep their type, so a match made of these alone
        // cannot be broken up by redrawing.
        if (!mark.isCustomized) {
            mark.ChangeType(SimpleMarkType::None, false, true, &startTypes);
        }
    };
    // Remembered over all deals to choose the error at the end: one deal without a match is enough
    // to blame the lack of moves instead.
    bool wasFreeOfMatches = false;
    for (int deal = 0; deal < MaxDeals; ++deal) {
        // With 100 usual tries, deals 0 to 49 get 100 each and deals 50 to 299 get 2000 each.
        const int maxTries = deal < PlainDeals ? tries : tries * PatienceFactor;
        if (combinationFinder->BreakUpMatches(*markCollection, maxTries, redraw)) {
            // Asked only once the matches are gone, since redrawing pieces changes which moves
            // exist. A deal that fails either test is dealt again.
            if (combinationFinder->CheckPreCombinations(*markCollection)) {
                return;
            }
            wasFreeOfMatches = true;
        }
        MarkGenerator::Regenerate(*markCollection, levelSettings->customTypeMarkIndexes, startTypes);
    }
    throw std::runtime_error(wasFreeOfMatches
                                 ? "no deal has a possible move"
                                 : "every deal holds a match: its placed pieces make one, or it has too few foods");
}

void LevelGenerator::StartLevel() {
    Level& level = object().Add<Level>();
    // The collection is lent as a plain pointer and stays owned by the generator, so the generator
    // has to outlive the level's use of it.
    level.Initialize(*this, LevelData(table, markCollection.get(), combinationFinder, levelSettings->firstRowY,
                                      levelSettings->GetStartFilteredSimpleTypeList(),
                                      levelSettings->GetProcessFilteredSimpleTypeList(), levelSettings->starsCost,
                                      superCatAbilityButton, *levelSettings));

    barSetup.visitorsOnTableCount = levelSettings->visitorsOnTableCount;
    barSetup.orders = levelSettings->GetOrders();
    barSetup.level = level;
    barSetup.flyingMealPool = &*flyingMealPool;
    // The setup is moved away here, so its fields must be filled above and not read afterwards.
    level.bar->Initialize(std::move(barSetup));

    InteractiveTutorialSystem& tutorials = *InteractiveTutorialSystem::instance;
    const int tutorial = levelSettings->interactiveTutorialIndex;
    // Only a file from outside has its index checked and is played without the tutorial. For other
    // levels the index goes on as it stands, and a negative one means no tutorial.
    if (isBroughtFromOutside && tutorial >= std::ssize(tutorials.settings.sequences)) {
        Log::Warning("{}: interactiveTutorialIndex: there is no tutorial sequence {}; the level is played without one",
                     Configurations::LevelPath(SerializeManager::levelIndex()), tutorial);
    } else if (tutorial >= 0) {
        tutorials.EnableInteractiveTutorial(tutorial, false);
    }
    // Listeners are called once the level, bar and tutorial are set up, but before the first check
    // can change the board.
    OnLevelGenerationCompleted.Raise();
    level.StartMoveChecking();
    StartRoutine(CleanUpResources());
}

Routine LevelGenerator::CleanUpResources() {
    // Runs as a routine of its own, so the wait does not hold up the start of play.
    co_await RealSeconds(1);
    Screen::ReleaseUnusedTextures();
}

} // namespace purrlark

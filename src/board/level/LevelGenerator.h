#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "board/ObjectsPool.h"
#include "board/table/BoardTemplates.h"
#include "data/level/LevelSettings.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "gameplay/bar/Bar.h"

namespace purrlark {

class BuyExtraStepsPanel;
class CombinationFinder;
class MarkCollection;
class SuperCatAbilityButton;
class Table;
class VictoryPanel;

/// Builds the level of the current index when its scene starts, by which time every other component has subscribed to
/// the level's events. All that it adds goes onto its own object. A level that cannot be read or dealt is reported,
/// and the player is taken back to the map before any attempt has begun, where a notice says so.
class LevelGenerator : public Component {
public:
    /// The parents of the board's objects and of every pool. They exist from this component's wake-up.
    static inline Ref<Object> InGameObjectsCatalog;
    static inline Ref<Object> PoolsCatalog;
    /// Loses its listeners when the scene closes.
    static inline Event<> OnLevelGenerationCompleted;
    /// Lets the lab and the tests change a level's file after it has been read. The game leaves it empty.
    static inline std::function<void(LevelSettings&)> adjustSettings;

    BoardTemplates templates;
    Template flyingMealPrefab;
    /// The scene's share of it; the generator fills in the rest.
    BarInitData barSetup;
    Ref<SuperCatAbilityButton> superCatAbilityButton;
    Ref<VictoryPanel> victoryPanel;
    Ref<BuyExtraStepsPanel> buyExtraStepsPanel;

    /// From this component's wake-up; empty when the file could not be read.
    std::optional<LevelSettings> levelSettings;

    LevelGenerator();
    ~LevelGenerator() override;

private:
    void Wake() override;
    void Start() override;
    void OnDestroy() override;

    static void CreateCatalogs();
    void ReadLevelSettingsFromJSON(int levelIndex);
    void GiveUp(const std::exception& reason) const;

    void Generate();
    void CheckSeats() const;
    void BuildBoard();
    void FindStartPosition();
    void StartLevel();
    static Routine CleanUpResources();

    Ref<Table> table;
    Ref<CombinationFinder> combinationFinder;
    std::optional<ObjectsPool> submarksPool;
    std::optional<ObjectsPool> placeHoldersPool;
    std::optional<ObjectsPool> flyingMealPool;
    std::unique_ptr<MarkCollection> markCollection;
    /// The level's file was laid over the shipped one, and is played as it was read; or it could not be read.
    bool isBroughtFromOutside = false;
};

} // namespace purrlark

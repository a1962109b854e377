#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace purrlark {

class BuyExtraStepsPanel;
class CombinationFinder;
class MarkCollection;
class ObjectsPool;
class SuperCatAbilityButton;
class Table;
class VictoryPanel;
struct LevelSettings;

/// Builds the level of the current index when its scene starts, by which time every other component has subscribed to
/// the level's events. All that it adds goes onto its own object.
class LevelGenerator : public Component {
public:
    /// The parents of the board's objects and of every pool. They exist from this component's wake-up.
    static inline Ref<Object> InGameObjectsCatalog;
    static inline Ref<Object> PoolsCatalog;
    /// Loses its listeners when the scene closes.
    static inline Event<> OnLevelGenerationCompleted;

    Ref<SuperCatAbilityButton> superCatAbilityButton;
    Ref<VictoryPanel> victoryPanel;
    Ref<BuyExtraStepsPanel> buyExtraStepsPanel;
};

} // namespace purrlark

#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace purrlark {

class MapLevel;

/// The root of a city's level buttons. The static operations are about the city now shown, and give null without one.
class LevelObjects : public Component {
public:
    /// The first number that AutoNameAllLevels() gives.
    int startIndex = 1;

    static MapLevel* GetMapLevel(int index);
    /// When the level opened last is in another city: this city's furthest open level, or else its last.
    static MapLevel* GetLastOpenedMapLevel();
    static void AutoSizeAllLevels(const Curve& curve);

    // For designers, on a root that is still inactive: an active one has no placeholders left.
    void AutofillAllLevels();
    void AutoNameAllLevels();

private:
    void Start() override;
    void OnDestroy() override { allLevels.clear(); }

    static inline std::vector<Ref<MapLevel>> allLevels;
};

} // namespace purrlark

#pragma once

#include "engine/scene/Object.h"
#include "interface/map/MapLevelInfo.h"

namespace purrlark {

struct LevelSettings;

/// Marks a level's place in a city. On waking it puts a real button there and destroys its own object.
class MapLevelDummy : public Component, public MapLevelInfo {
public:
    /// Must add a MapLevel.
    Template MapLevelPrefab;

    /// Takes the mode and the mechanics from the level's file. Throws a DataError.
    void ReadLevelFile();
    void ScanMechanics(const LevelSettings& levelSettings);
    /// For designers: fills everything in from a name such as "Level_7", or "Level_BC_1007" in the bonus city.
    void Autofill();

private:
    void Wake() override;
};

} // namespace purrlark

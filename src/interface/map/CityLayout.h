#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/types/City.h"
#include "engine/render/SpriteField.h"
#include "engine/storage/Record.h"

namespace purrlark {

/// Where things stand on a city's map. The picture is drawn from the same file, so the two always agree.
/// Positions are pixels of the picture from its top left.
struct CityLayout {
    struct LevelSpot {
        int index = 0;
        float x = 0;
        float y = 0;

        void Fields(Archive& archive);
    };

    struct Railway {
        float y = 0;
        Sprite train;

        PURRLARK_RECORD(y, train)
    };

    float width = 0;
    float height = 0;
    /// In the order played.
    std::vector<LevelSpot> levels;
    std::vector<Vec2> cats;
    /// Where the daily tasks may put their cats and hidden objects. Saves refer to them by position.
    std::vector<Vec2> spawnPoints;
    std::vector<Vec2> adFishPoints;
    std::optional<Railway> railway;

    void Fields(Archive& archive);

    /// A faulty replacement gives way to the shipped file. Throws a DataError.
    static CityLayout Load(City city);

    /// From the middle of the map, with y upwards.
    Vec2 ToLocal(Vec2 position) const { return {position.x - width / 2, height / 2 - position.y}; }
};

/// "new_york": how the city is spelt in the names of files and pictures.
std::string CityFileName(City city);
/// The text key of the city's name.
std::string CityNameKey(City city);

} // namespace purrlark

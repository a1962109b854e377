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

        void Fields(Archive& archive);
    };

    /// Wide enough to fill the screen, and no larger than a picture may be.
    static constexpr Bounds Width{1080, 2880};
    static constexpr Bounds Height{1920, 16384};
    /// Every point lies on the map, so within these too.
    static constexpr Bounds Position{0, Height.most};
    /// Every point keeps this far inside the map, so that a button or a cat there is seen whole.
    static constexpr float Margin = 120;
    /// The pictures are sky above this, where nothing stands.
    static constexpr float Horizon = 612;
    /// One for each cat that a daily task may place, and one more for the object that another one hides.
    static constexpr std::size_t LeastSpawnPoints = 9;

    float width = 0;
    float height = 0;
    /// In the order played, which is that of their indexes: each leads to the next.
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

#pragma once

#include <string>
#include <vector>

#include "engine/core/Flags.h"
#include "engine/render/SpriteField.h"
#include "engine/scene/Object.h"
#include "features/rewards/DailyReward.h"

namespace purrlark {

/// The foods that a task may ask for.
enum class DailyTaskSimpleMarkType {
    Brocolli = 2,
    Cheese = 4,
    Fish = 8,
    Raspberry = 16,
    Meat = 32,
    Milk = 64,
    Mushroom = 128,
};

template <>
inline constexpr bool IsFlags<DailyTaskSimpleMarkType> = true;

enum class DailyTaskExtraMarkType { Lines, Bomb };

/// For each kind of task: its aim, its goldfish, and the level from which it is offered.
struct DailyTaskSettings {
    struct ExtraMarksTask {
        /// A label for the designer.
        std::string name;
        DailyTaskExtraMarkType type = DailyTaskExtraMarkType::Lines;
        Sprite sprite;
        int amount = 0;
        int fishReward = 0;

        void Fields(Archive& archive) {
            PURRLARK_FIELDS(archive, name, type, sprite);
            PURRLARK_BOUNDED(archive, amount, 1, 200);
            PURRLARK_BOUNDED(archive, fishReward, 1, 1000);
            archive.Require(amount > 0, "amount", "is missing");
            archive.Require(fishReward > 0, "fishReward", "is missing");
        }
    };

    /// The map has a cat for each of these to place.
    static constexpr int MostPlacedCats = 8;

    /// The templates are not in the file: the scene sets them. A cat's id is its index.
    std::vector<Template> catsPrefabs;
    std::vector<Template> hiddenObjectsPrefabs;
    Template butterflyPathPrefab;

    /// Cats placed on the map, besides those that live there. The cat-tap task asks for no more than these.
    int catsAmount = 0;
    int catTapAimCount = 5;
    int catTapFishAward = 1;
    int catTapLvlOpen = 0;

    int starCollectAimCount = 10;
    int starCollectFishAward = 1;
    int starCollectLvlOpen = 0;

    int firstAttemptFishAward = 1;
    int firstAttemptLvlOpen = 0;

    int marksCollectAimCount = 10;
    DailyTaskSimpleMarkType marksType{};
    /// By SimpleMarkType.
    std::vector<Sprite> dailyMarksSprites;
    int marksCollectFishAward = 1;
    int marksCollectLvlOpen = 0;

    int feedCatsAimCount = 10;
    int feedCatsFishAward = 1;
    int feedCatsLvlOpen = 0;

    std::vector<ExtraMarksTask> extraMarksCollect;
    int extraMarksCollectLvlOpen = 0;

    int butterflyFishAward = 1;
    /// In percent, for each level that is started.
    float butterflyChance = 100;
    /// The shortest and the longest wait, in seconds.
    Vec2 butterflySpawnDelay;
    int butterflyLvlOpen = 0;

    int findObjectFishAward = 1;
    int findObjectLvlOpen = 0;

    std::vector<DailyReward> bigPrizes;

    void Fields(Archive& archive);
};

} // namespace purrlark

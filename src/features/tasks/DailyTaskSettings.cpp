/*
 * Describes the tasks' settings to an archive, each number with its range, and then checks the
 * rules that no single range can express. Those checks come last because they compare fields that
 * must have been read by then. They also make sure that the lists from which a food, a variant or
 * a prize is drawn are not empty.
 */
#include "features/tasks/DailyTaskSettings.h"

#include <fmt/core.h>

#include "data/progress/ProgressFile.h"
#include "data/types/SimpleMarkType.h"
#include "data/utilities/ListExtensions.h"
#include "features/tasks/kinds/CountingDailyTasks.h"

namespace purrlark {

void DailyTaskSettings::Fields(Archive& archive) {
    constexpr int MostLevel = ProgressFile::MainLevelCount;
    constexpr int MostGoldfish = 1000;
    const auto unlockLevel = [&](std::string_view key, int& level) { archive.Field(key, level, Bounds{1, MostLevel}); };
    const auto award = [&](std::string_view key, int& goldfish) {
        archive.Field(key, goldfish, Bounds{1, MostGoldfish});
    };

    // Both have the same range, so an aim above the cats placed is still possible here and is
    // caught further down.
    PURRLARK_BOUNDED(archive, catsAmount, 1, MostPlacedCats);
    PURRLARK_BOUNDED(archive, catTapAimCount, 1, MostPlacedCats);
    award("catTapFishAward", catTapFishAward);
    unlockLevel("catTapLvlOpen", catTapLvlOpen);

    // Three a level.
    PURRLARK_BOUNDED(archive, starCollectAimCount, 1, 30);
    award("starCollectFishAward", starCollectFishAward);
    unlockLevel("starCollectLvlOpen", starCollectLvlOpen);

    award("firstAttemptFishAward", firstAttemptFishAward);
    unlockLevel("firstAttemptLvlOpen", firstAttemptLvlOpen);

    PURRLARK_BOUNDED(archive, marksCollectAimCount, 1, 1000);
    PURRLARK_FIELDS(archive, marksType, dailyMarksSprites);
    award("marksCollectFishAward", marksCollectFishAward);
    unlockLevel("marksCollectLvlOpen", marksCollectLvlOpen);

    PURRLARK_BOUNDED(archive, feedCatsAimCount, 1, 100);
    award("feedCatsFishAward", feedCatsFishAward);
    unlockLevel("feedCatsLvlOpen", feedCatsLvlOpen);

    PURRLARK_FIELDS(archive, extraMarksCollect);
    unlockLevel("extraMarksCollectLvlOpen", extraMarksCollectLvlOpen);

    award("butterflyFishAward", butterflyFishAward);
    // A task that is offered must be able to come.
    PURRLARK_BOUNDED(archive, butterflyChance, 1, 100);
    PURRLARK_BOUNDED(archive, butterflySpawnDelay, 0, 120);
    unlockLevel("butterflyLvlOpen", butterflyLvlOpen);

    award("findObjectFishAward", findObjectFishAward);
    unlockLevel("findObjectLvlOpen", findObjectLvlOpen);

    PURRLARK_FIELDS(archive, bigPrizes);

    // An aim of 5 with 4 cats placed fails, and 5 with 5 passes. The cats that live on the map are
    // not counted.
    archive.Require(catTapAimCount <= catsAmount, "catTapAimCount", "asks for more cats than catsAmount places");
    archive.Require(butterflySpawnDelay.x <= butterflySpawnDelay.y, "butterflySpawnDelay",
                    "the shortest wait is longer than the longest");
    // The flags become a list of foods: a marksType of 12 is Cheese and Fish, so those two need a
    // picture and the others may go without.
    const std::vector<SimpleMarkType> foods = MarksCollectDailyTask::Foods(marksType);
    archive.Require(!foods.empty(), "marksType", "needs a food");
    for (const SimpleMarkType food : foods) {
        // The index is checked first, since the list may be shorter than the enum and the sprite
        // is read only if it exists.
        archive.Require(HasIndex(dailyMarksSprites, ToIndex(food)) && !dailyMarksSprites[ToIndex(food)].Name().empty(),
                        "dailyMarksSprites", fmt::format("{} has no picture", EnumName(food)));
    }
    archive.Require(!extraMarksCollect.empty(), "extraMarksCollect", "needs a variant");
    // GenerateRandomBigPrize() draws an index into this list, so there must be something to draw.
    archive.Require(!bigPrizes.empty(), "bigPrizes", "needs a prize");
    for (std::size_t i = 0; i < bigPrizes.size(); ++i) {
        // The message carries the index, so a third prize without a type is reported as
        // bigPrizes[2].rewardType.
        archive.Require(bigPrizes[i].rewardType != RewardType::None, fmt::format("bigPrizes[{}].rewardType", i),
                        "is missing");
    }
}

} // namespace purrlark

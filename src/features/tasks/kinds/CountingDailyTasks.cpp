/*
 * Restores or draws the variant of two daily tasks, one for clearing a food and one for making
 * specials, and counts only the events that match it. Each constructor starts from the record that
 * the base has loaded, empties it if it has expired, and draws only when the stored choice does
 * not fit what the settings offer. A new draw is saved at once, so that the next construction
 * finds the same one.
 */
#include "features/tasks/kinds/CountingDailyTasks.h"

#include "data/types/ExtraMarkType.h"
#include "data/types/SimpleMarkType.h"
#include "data/utilities/ListExtensions.h"

namespace purrlark {
namespace {

// All three exploders fall under Lines. Any other special gives an empty optional, which equals no
// MarkType and so is never counted.
std::optional<DailyTaskExtraMarkType> CountsAs(ExtraMarkType special) {
    switch (special) {
    case ExtraMarkType::VerticalExploder:
    case ExtraMarkType::HorizontalExploder:
    case ExtraMarkType::BothExploder: return DailyTaskExtraMarkType::Lines;
    case ExtraMarkType::Bomb: return DailyTaskExtraMarkType::Bomb;
    default: return std::nullopt;
    }
}

} // namespace

MarksCollectDailyTask::MarksCollectDailyTask(int aim, int goldfish, DailyTaskSimpleMarkType choice,
                                             RandomSource& random)
    : CountingDailyTask(aim, goldfish) {
    if (IsExpired()) {
        progress = {};
    }
    MarkType = static_cast<SimpleMarkType>(progress.markType);
    if (!Contains(Foods(choice), MarkType)) {
        MarkType = RandomType(choice, random);
        progress.markType = ToIndex(MarkType);
        SaveProgress();
    }
}

std::vector<SimpleMarkType> MarksCollectDailyTask::Foods(DailyTaskSimpleMarkType choice) {
    std::vector<SimpleMarkType> foods;
    for (const DailyTaskSimpleMarkType flag : FlagValues<DailyTaskSimpleMarkType>()) {
        if (HasFlags(choice, flag)) {
            // The two enums are matched by name, not by number, so each flag needs a namesake in
            // SimpleMarkType.
            foods.push_back(ParseEnum<SimpleMarkType>(FlagName(flag)).value());
        }
    }
    return foods;
}

SimpleMarkType MarksCollectDailyTask::RandomType(DailyTaskSimpleMarkType choice, RandomSource& random) {
    const std::vector<SimpleMarkType> foods = Foods(choice);
    // The choice must hold at least one flag, as an empty list leaves nothing to draw.
    return foods.at(RandomIndex(foods, random));
}

void MarksCollectDailyTask::RegisterProgress(SimpleMarkType cleared) {
    if (cleared == MarkType) {
        // The qualified name is needed because this overload hides the base's counter.
        CountingDailyTask::RegisterProgress();
    }
}

void MarksCollectDailyTask::Recreate() {
    progress = {};
    // Emptying the record also wipes the food, which must go back in to agree with MarkType.
    progress.markType = ToIndex(MarkType);
}

ExtraMarksCollectDailyTask::ExtraMarksCollectDailyTask(const std::vector<DailyTaskSettings::ExtraMarksTask>& variants,
                                                       RandomSource& random)
    : CountingDailyTask(0, 0) {
    if (IsExpired()) {
        progress = {};
    }
    // The index is checked first, as it guards the subscript. The type is compared too, in case
    // the list has been reordered: if index 1 was stored with Bomb and now holds Lines, a new
    // variant is drawn.
    if (!HasIndex(variants, progress.typeIndex) ||
        ToIndex(variants[progress.typeIndex].type) != progress.extraMarkType) {
        progress.typeIndex = RandomIndex(variants, random);
        progress.extraMarkType = ToIndex(variants.at(progress.typeIndex).type);
        SaveProgress();
    }
    const DailyTaskSettings::ExtraMarksTask& variant = variants[progress.typeIndex];
    MarkType = variant.type;
    markSprite = variant.sprite;
    // The base was given zeros, because the aim and the reward are known only once the variant is.
    aimCount = variant.amount;
    awardFishCountMin = awardFishCount = variant.fishReward;
}

void ExtraMarksCollectDailyTask::RegisterProgress(ExtraMarkType made) {
    if (CountsAs(made) == MarkType) {
        CountingDailyTask::RegisterProgress();
    }
}

void ExtraMarksCollectDailyTask::Recreate() {
    const int variant = progress.typeIndex;
    progress = {};
    progress.typeIndex = variant;
    progress.extraMarkType = ToIndex(MarkType);
}

} // namespace purrlark

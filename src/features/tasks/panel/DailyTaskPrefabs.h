#pragma once

#include "features/tasks/panel/DailyTaskElementPrefab.h"

/// The rows of the kinds that show more than a count.
namespace purrlark {

class CatTapDailyTaskPrefab final : public DailyTaskElementPrefab {
public:
    /// Its "{X}" becomes the city where the cats are.
    Ref<Text> cityText;

    void Initialize(DailyTask& dailyTask) override;
};

class MarksCollectDailyTaskPrefab final : public DailyTaskElementPrefab {
public:
    Ref<Image> targetMarkType;

    void Initialize(DailyTask& dailyTask) override;
};

class ExtraMarksCollectDailyTaskPrefab final : public DailyTaskElementPrefab {
public:
    Ref<Image> targetMarkType;

    void Initialize(DailyTask& dailyTask) override;
};

class FindObjectDailyTaskPrefab final : public DailyTaskElementPrefab {
public:
    /// Their "{X}" becomes the name of the object.
    std::vector<Ref<Text>> descriptionTexts;
    Ref<Text> cityText;

    void Initialize(DailyTask& dailyTask) override;
};

} // namespace purrlark

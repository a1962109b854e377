/*
 * Adds to the common row what some kinds show besides their count: a city, a picture or the name
 * of an object. Each Initialize() lets the base fill the row, then casts the task to the class it
 * expects. The cast is to a reference and throws std::bad_cast on any other class, so the panel
 * must pair each kind with its own prefab.
 */
#include "features/tasks/panel/DailyTaskPrefabs.h"

#include "data/localization/LocalizationManager.h"
#include "data/types/SimpleMarkType.h"
#include "data/utilities/ListExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/tasks/DailyTasksManager.h"
#include "features/tasks/kinds/CatTapDailyTask.h"
#include "features/tasks/kinds/CountingDailyTasks.h"
#include "features/tasks/kinds/OneOffDailyTasks.h"
#include "interface/map/CityLayout.h"

namespace purrlark {
namespace {

/// What is not placed yet will go to the newest city.
void NameCity(Text& text, bool isPlaced, int cityID) {
    const City city = isPlaced ? static_cast<City>(cityID) : DailyTasksManager::NewestCity();
    // The clamp keeps the name within the known cities: a stored number below Village is shown as
    // Village, and one above Berlin as Berlin.
    text.Replace("{X}", Localize(CityNameKey(std::clamp(city, City::Village, City::Berlin))));
}

} // namespace

void CatTapDailyTaskPrefab::Initialize(DailyTask& dailyTask) {
    DailyTaskElementPrefab::Initialize(dailyTask);
    const auto& task = dynamic_cast<const CatTapDailyTask&>(dailyTask);
    NameCity(*cityText, task.HasPlacedCats(), task.progress.cityID);
}

void MarksCollectDailyTaskPrefab::Initialize(DailyTask& dailyTask) {
    DailyTaskElementPrefab::Initialize(dailyTask);
    const SimpleMarkType food = dynamic_cast<const MarksCollectDailyTask&>(dailyTask).MarkType;
    // The pictures are ordered by the index of the food, so the list must reach as far as the
    // highest food that can be drawn.
    targetMarkType->sprite = DailyTasksManager::instance->settings.dailyMarksSprites.at(ToIndex(food));
}

void ExtraMarksCollectDailyTaskPrefab::Initialize(DailyTask& dailyTask) {
    DailyTaskElementPrefab::Initialize(dailyTask);
    // The task took this sprite from its variant when it was built, so the settings are not
    // consulted again.
    targetMarkType->sprite = dynamic_cast<const ExtraMarksCollectDailyTask&>(dailyTask).markSprite;
}

void FindObjectDailyTaskPrefab::Initialize(DailyTask& dailyTask) {
    DailyTaskElementPrefab::Initialize(dailyTask);
    const FindObjectProgress& record = dynamic_cast<const FindObjectDailyTask&>(dailyTask).progress;
    // A valid index is the sign that the object has been placed. Index 2 asks for the key
    // "dailyTask_hiddenObject_2", so each prefab needs a text with its number; any index outside
    // the list gives the general wording.
    const bool isHidden = HasIndex(DailyTasksManager::instance->settings.hiddenObjectsPrefabs, record.prefabIndex);
    const std::string name =
        Localize(isHidden ? "dailyTask_hiddenObject_" + std::to_string(record.prefabIndex) : "tasks.something");
    for (const Ref<Text>& text : descriptionTexts) {
        text->Replace("{X}", name);
    }
    // Uses the same test as the name, so that the two texts cannot disagree.
    NameCity(*cityText, isHidden, record.cityID);
}

} // namespace purrlark

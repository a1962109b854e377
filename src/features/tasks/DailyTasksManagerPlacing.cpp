/*
 * Puts the day's hidden object, cats and butterfly into the scene. The object and the cats are
 * drawn once and kept in their task's record, so a later call places the same ones at the same
 * points, and only while the recorded city is shown. The butterfly is left to chance at each call.
 */
#include "features/tasks/DailyTasksManager.h"

#include <numeric>

#include "data/Configurations.h"
#include "data/progress/ProgressFile.h"
#include "data/utilities/ListExtensions.h"
#include "features/tasks/kinds/CatTapDailyTask.h"
#include "features/tasks/kinds/OneOffDailyTasks.h"
#include "features/tasks/objects/Butterfly.h"
#include "interface/map/CitySelecter.h"

namespace purrlark {
namespace {

bool IsShown(int cityID) {
    return cityID == ToIndex(CitySelecter::StoredCity());
}

std::vector<int> Indexes(std::size_t count) {
    std::vector<int> indexes(count);
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}

void Place(const Template& source, std::string name, const Object& point, Object& parent) {
    Object::Instantiate(source, std::move(name), &parent).SetPosition(point.Position());
}

} // namespace

City DailyTasksManager::NewestCity() {
    const std::vector<int> cities = Configurations::GetProgressFile().openCitiesIndexes;
    // The last open city is taken as the newest. An index beyond Berlin is brought back to Berlin.
    return cities.empty() ? City::Village : std::clamp(static_cast<City>(cities.back()), City::Village, City::Berlin);
}

void DailyTasksManager::CheckForFindObject(Object& spawnPoints, Object& catsAndObjects) {
    auto* task = FindActive<FindObjectDailyTask>();
    if (task == nullptr) {
        return;
    }
    FindObjectProgress& record = task->progress;
    // True for a new record's -1, and also for an index that the list no longer has. The city is
    // fixed along with the object, so opening another city later does not move it.
    if (!HasIndex(settings.hiddenObjectsPrefabs, record.prefabIndex)) {
        record.prefabIndex = RandomIndex(settings.hiddenObjectsPrefabs, random);
        record.cityID = ToIndex(NewestCity());
        task->SaveProgress();
    }
    if (!IsShown(record.cityID)) {
        return;
    }
    const std::vector<Object*>& points = spawnPoints.Children();
    // Drawn only now, because the points belong to the city on show and an index from another
    // city's points would mean nothing here.
    if (!HasIndex(points, record.spawnPointIndex)) {
        record.spawnPointIndex = RandomIndex(points, random);
        task->SaveProgress();
    }
    Place(settings.hiddenObjectsPrefabs.at(record.prefabIndex), "HiddenObject", *points.at(record.spawnPointIndex),
          catsAndObjects);
}

void DailyTasksManager::CheckForCatTap(Object& spawnPoints, Object& catsAndObjects) {
    // Not FindActive(): the cats stay on the map after the task is completed.
    auto* task = Find<CatTapDailyTask>();
    if (task == nullptr) {
        return;
    }
    // The cats are chosen for the newest city, so the choice waits until that city's points are
    // the ones passed in.
    if (!task->HasPlacedCats() && IsShown(ToIndex(NewestCity()))) {
        ChooseCats(*task, spawnPoints);
    }
    const CatTapProgress& record = task->progress;
    if (!IsShown(record.cityID)) {
        return;
    }
    const std::vector<Object*>& points = spawnPoints.Children();
    // The lists are read in pairs: three cats with two points place two. A pair with an index out
    // of range is skipped.
    for (std::size_t i = 0; i < std::min(record.catsId.size(), record.pointsId.size()); ++i) {
        if (HasIndex(settings.catsPrefabs, record.catsId[i]) && HasIndex(points, record.pointsId[i])) {
            Place(settings.catsPrefabs[record.catsId[i]], "TaskCat", *points[record.pointsId[i]], catsAndObjects);
        }
    }
}

void DailyTasksManager::ChooseCats(CatTapDailyTask& task, const Object& spawnPoints) {
    std::vector<int> cats = Indexes(settings.catsPrefabs.size());
    std::vector<int> points = Indexes(spawnPoints.Children().size());
    if (const auto* search = FindActive<FindObjectDailyTask>()) {
        // Keeps a cat from covering the hidden object. While its point is undrawn, -1 matches
        // nothing and all points remain.
        std::erase(points, search->progress.spawnPointIndex);
    }
    Shuffle(cats, random);
    Shuffle(points, random);
    // The scarcest of the three decides: 5 wanted, 8 cats and 4 free points give 4. Cutting
    // shuffled lists uses no cat and no point twice.
    const std::size_t count = std::min({static_cast<std::size_t>(settings.catsAmount), cats.size(), points.size()});
    cats.resize(count);
    points.resize(count);

    task.progress.catsId = std::move(cats);
    task.progress.pointsId = std::move(points);
    task.progress.cityID = ToIndex(NewestCity());
}

void DailyTasksManager::CheckForButterfly() {
    // With a chance of 25, a value of 0.2 brings the butterfly and 0.3 does not.
    if (FindActive<ButterflyDailyTask>() == nullptr || random.Value() * 100 > settings.butterflyChance) {
        return;
    }
    auto& butterfly = *Object::Instantiate(settings.butterflyPathPrefab, "ButterflyPath").GetInChildren<Butterfly>();
    butterfly.StartRoutine(butterfly.Initialize(settings.butterflySpawnDelay));
}

} // namespace purrlark

/*
 * Adds to the records that refuse repeats: a cat by its id, and stars by the level's best so far.
 */
#include "features/tasks/DailyTaskProgress.h"

#include "data/progress/SerializeManager.h"
#include "data/utilities/ListExtensions.h"

namespace purrlark {

bool CatTapProgress::Add(int id) {
    if (Contains(tappedCatsId, id)) {
        return false;
    }
    tappedCatsId.push_back(id);
    return true;
}

bool StarCollectProgress::Add(int levelId, int starCount) {
    const int best = SerializeManager::GetStarsCountFromHistory(levelId);
    if (starCount <= best) {
        return false;
    }
    // With a best of 1, a result of 3 adds 2. Summing as double keeps a large length from
    // overflowing int.
    length = ToInt(static_cast<double>(length) + starCount - best);
    SaveToJSON();
    return true;
}

} // namespace purrlark

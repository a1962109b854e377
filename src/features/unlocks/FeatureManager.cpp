/*
 * Compares a level index with the last opened one; an equal index counts as reached.
 */
#include "features/unlocks/FeatureManager.h"

#include "data/progress/SerializeManager.h"

namespace purrlark {

bool FeatureManager::HasReached(int levelIndex) {
    return SerializeManager::GetLastOpenedIndex() >= levelIndex;
}

} // namespace purrlark

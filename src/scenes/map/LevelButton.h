#pragma once

#include "engine/animation/Animator.h"
#include "interface/map/MapLevelIconSettings.h"

namespace purrlark {

/// The template of a MapLevel.
void BuildLevelButton(Object& root);
/// Makes such a button pulse under the cook's marker.
AnimatorController NewestLevelLoop();
MapLevelIconSettings LevelButtonIcons();

} // namespace purrlark

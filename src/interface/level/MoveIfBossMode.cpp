/*
 * Subscribes on waking, but asks for the kind of level only when generation has completed, and
 * then adds the shift to the object's position.
 */
#include "interface/level/MoveIfBossMode.h"

#include "board/level/Level.h"
#include "board/level/LevelGenerator.h"
#include "engine/scene/Object.h"

namespace purrlark {

void MoveIfBossMode::Wake() {
    LevelGenerator::OnLevelGenerationCompleted.Add(this, [this] {
        if (!Level::level->CurrentLevelIsBossOrHoneyCat()) {
            object().SetPosition(object().Position() + shift);
        }
    });
}

} // namespace purrlark

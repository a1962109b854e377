/*
 * Repeats one cycle without end: place the train, activate it for one pass, deactivate it and
 * pause for a random time.
 */
#include "interface/story/Train.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"

namespace purrlark {

Routine Train::Run() {
    while (true) {
        // Siblings share a parent, so this object's local position marks where each pass begins.
        train->SetLocalPosition(object().LocalPosition());
        train->SetActive(true);
        co_await Seconds(animationLength);
        train->SetActive(false);
        co_await Seconds(Random::Decoration().Range(randomAddTimeMin, randomAddTimeMax));
    }
}

} // namespace purrlark

/*
 * Gives a cat on the map its sound, its tap record and its heart animation as separate methods,
 * none of which calls another.
 */
#include "interface/map/SmallCat.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "features/tasks/DailyTasksManager.h"
#include "interface/sound/InterfaceSound.h"
#include "platform/analytics/Channels.h"

namespace purrlark {

void SmallCat::Wake() {
    // Speeds from 0.8 to 1.2 keep several cats from moving in step.
    object().Get<Animator>()->SetSpeed(Random::Decoration().Range(0.8f, 1.2f));
}

void SmallCat::PlayMewSound() {
    PlayInterfaceSound(Sound::Mew);
}

void SmallCat::RegisterTap() {
    EngineAnalytics::CustomEvent("SmallCatTap");
    DailyTasksManager::instance->RegisterCatTap(id);
}

void SmallCat::PlayAnimation() {
    object().Get<Animator>()->SetTrigger("ShowHeart");
}

} // namespace purrlark

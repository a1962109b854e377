/*
 * Waits for isDisabling to be set from outside, then runs delay down in game time and destroys or
 * deactivates the object.
 */
#include "interface/effects/DestroyDelay.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"

namespace purrlark {

void DestroyDelay::Wake() {
    // Kept because Update uses up delay itself; OnDisable restores it from here.
    defaultDelay = delay;
    if (particlesTransform) {
        for (const ParticleSystem* system : particlesTransform->GetAllInChildren<ParticleSystem>(true)) {
            particles.emplace_back(system->object());
        }
    }
}

void DestroyDelay::Update() {
    if (!isDisabling) {
        return;
    }
    delay -= Time::Delta();
    if (delay > 0) {
        return;
    }
    if (destroy) {
        object().Destroy();
    } else {
        object().SetActive(false);
    }
}

void DestroyDelay::OnDisable() {
    // Runs on deactivation from elsewhere too, so an interrupted countdown starts afresh with the
    // full delay next time.
    isDisabling = false;
    delay = defaultDelay;
    for (Object* holder : particles) {
        if (holder != nullptr) {
            holder->SetActive(false);
        }
    }
}

} // namespace purrlark

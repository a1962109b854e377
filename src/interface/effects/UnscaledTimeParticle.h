#pragma once

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"

namespace purrlark {

/// Keeps the particles on and below its object moving while the game is paused.
class UnscaledTimeParticle : public Component {
private:
    void Update() override {
        if (Time::scale < 0.01f) {
            for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>()) {
                system->Advance(Time::RealDelta());
            }
        }
    }
};

} // namespace purrlark

#pragma once

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Event.h"

namespace purrlark {

/// Makes particles vanish when they are tapped.
class ParticleClicker : public Component {
public:
    Ref<ParticleSystem> particleSystem;
    /// The square of a tap's reach, in world units.
    float minSqrMagnitude = 5;
    float remainingLifetimeForClickedParticle = 0.2f;
    Event<> onClick;

private:
    void Update() override;

    std::vector<ParticleSystem::Particle> particles;
};

} // namespace purrlark
